/*
 * Checks that Qt's own texts appear in Polish, by installing the translations and reading the
 * standard context menu of a CaptionBox.
 */
#include <QTest>

#include "app/desktopsetup.h"
#include "mainwindow/qt/captionbox.h"

#include <QMenu>

#include <memory>

class TestDesktopSetup : public QObject {
    Q_OBJECT
private slots:
    void qtTextsArePolish();
};

void TestDesktopSetup::qtTextsArePolish()
{
    // The tests run in the "C" locale: the interface is Polish whatever the system's.
    desktopsetup::installQtTranslations(*QCoreApplication::instance());
    // Made after the translations are installed, since the menu's texts are translated when it is
    // built.
    CaptionBox box(QStringLiteral("0"), QFont(), nullptr);
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        // Separators carry no text; Qt may append a shortcut after a tab, which is cut off to
        // leave the label alone.
        if (!action->isSeparator())
            texts << action->text().split(u'\t').first();
    }
    QCOMPARE(texts, QStringList({"&Cofnij", "&Przywróć", "W&ytnij", "S&kopiuj", "&Wklej", "Usuń",
                                 "Zaznacz wszystko"}));
}

QTEST_MAIN(TestDesktopSetup)
#include "tst_desktopsetup.moc"
