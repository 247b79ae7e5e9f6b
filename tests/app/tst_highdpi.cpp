/*
 * Collects the texts of each window whose real pixel size differs from the one their font should
 * have at 96 dots per inch. Each data row holds a function that takes the main window, opens the
 * window under test if it is another one, and returns what scaledTexts finds there. The test
 * passes when that list is empty, so a failure names the widget classes or text runs at fault.
 */
#include <QTest>

#include "help/qt/richeditbox.h"
#include "help/qt/tform2.h"
#include "help/qt/tform3.h"
#include "mainwindow/qt/errormessage.h"
#include "mainwindow/qt/tform1.h"
#include "tests/app/programtestmain.h"

#include <QApplication>
#include <QTextBlock>
#include <QTimer>

#include <functional>

// Runs on a screen of 192 dots per inch with no scaling asked for: every window
// must look as at 96, each text at the pixel size its points give at 96.
class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void textsKeepTheirPixelSize_data();
    void textsKeepTheirPixelSize();
};

namespace {

// A font set in points has a pixelSize() of -1, so its points are converted: 9 points give 9 * 96
// / 72 = 12 pixels.
int pixelsAt96Dpi(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96 / 72);
}

// The widgets and rich-text runs of a window whose text is not at that size.
QStringList scaledTexts(const QWidget &window)
{
    QStringList found;
    // findChildren leaves out the window itself, so it goes in first.
    QList<const QWidget *> widgets{&window};
    for (const QWidget *child : window.findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *widget : widgets) {
        // fontInfo() describes the font really used, font() the one asked for.
        if (widget->fontInfo().pixelSize() != pixelsAt96Dpi(widget->font()))
            found << QString::fromLatin1(widget->metaObject()->className());
    }
    // Runs of rich text carry fonts of their own, which the check of the box's widget font misses.
    for (const RichEditBox *box : window.findChildren<RichEditBox *>()) {
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            for (auto run = block.begin(); !run.atEnd(); ++run) {
                const QFont font(run.fragment().charFormat().font(), box->viewport());
                if (QFontInfo(font).pixelSize() != pixelsAt96Dpi(font))
                    found << run.fragment().text();
            }
        }
    }
    return found;
}

} // namespace

void TestHighDpi::textsKeepTheirPixelSize_data()
{
    QTest::addColumn<std::function<QStringList(QWidget &)>>("check");
    QTest::addRow("main window") << std::function([](QWidget &form) { return scaledTexts(form); });
    QTest::addRow("description") << std::function([](QWidget &form) {
        Tform3 window(&form);
        window.show();
        return scaledTexts(window);
    });
    QTest::addRow("about") << std::function([](QWidget &form) {
        Tform2 window(&form);
        window.show();
        return scaledTexts(window);
    });
    QTest::addRow("Error box") << std::function([](QWidget &) {
        // Replaced only when the timer's function runs, so a box that never opened cannot pass as
        // an empty list.
        QStringList found{QStringLiteral("no box")};
        // Queued before the box opens, to run inside its event loop; closing the box lets
        // showErrorMessage return.
        QTimer::singleShot(0, [&found] {
            QWidget *box = QApplication::activeModalWidget();
            found = scaledTexts(*box);
            box->close();
        });
        showErrorMessage(QStringLiteral("Możesz porównać tylko 2 przebiegi !"));
        return found;
    });
}

void TestHighDpi::textsKeepTheirPixelSize()
{
    QFETCH(std::function<QStringList(QWidget &)>, check);
    QVERIFY2(QGuiApplication::primaryScreen()->physicalDotsPerInch() > 0, "no screen");
    TForm1 form;
    QCOMPARE(check(form), QStringList());
}

OSCILORA_PROGRAM_TEST_MAIN(TestHighDpi)

#include "tst_highdpi.moc"
