#include "help/qt/productinfo.h"

#include <QFile>
#include <QTest>

// The installed copyright file (machine-readable, paragraphs of fields) must state
// the terms of use and the copyright of the program's own files as the about window
// states them.
class TestCopyright : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void licenceIsTheAboutWindowsTerms();
    void ownFilesCarryTheNotice();

private:
    QList<QStringList> paragraphs;
};

void TestCopyright::initTestCase()
{
    QFile file(QStringLiteral(OSCILORA_COPYRIGHT_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    paragraphs.append(QStringList());
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.isEmpty())
            paragraphs.last().append(line);
        else if (!paragraphs.last().isEmpty())
            paragraphs.append(QStringList());
    }
}

void TestCopyright::licenceIsTheAboutWindowsTerms()
{
    // The stand-alone licence paragraph starts with its name; the text follows on
    // indented lines, an empty line written as " .".
    const auto licence = std::find_if(paragraphs.cbegin(), paragraphs.cend(),
        [](const QStringList &paragraph) { return paragraph.first() == u"License: Oscilora-freeware"; });
    QVERIFY(licence != paragraphs.cend());
    QStringList text;
    for (qsizetype i = 1; i < licence->size() && licence->at(i).startsWith(u' '); ++i)
        text.append(licence->at(i) == u" ." ? QString() : licence->at(i).mid(1));
    QCOMPARE(text, productinfo::termsOfUse());
}

// Files under the program's own licence carry the program's copyright; others
// (the glyphs baked from the fonts) their own.
void TestCopyright::ownFilesCarryTheNotice()
{
    QString notice = productinfo::copyrightNotice();
    notice.remove(QStringLiteral("© "));
    QStringList ownFiles;
    for (const QStringList &paragraph : std::as_const(paragraphs)) {
        if (paragraph.isEmpty() || !paragraph.first().startsWith(u"Files: ")
            || !paragraph.contains(u"License: Oscilora-freeware"))
            continue;
        ownFiles.append(paragraph.first().mid(7));
        const auto copyright = std::find_if(paragraph.cbegin(), paragraph.cend(),
            [](const QString &line) { return line.startsWith(u"Copyright: "); });
        QVERIFY2(copyright != paragraph.cend(), qPrintable(paragraph.first()));
        QCOMPARE(copyright->mid(11), notice);
    }
    QVERIFY(ownFiles.contains(u"*"));
}

QTEST_GUILESS_MAIN(TestCopyright)
#include "tst_copyright.moc"
