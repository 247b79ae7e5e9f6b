#include "productinfo.h"

#include <QFile>
#include <QTest>

// The installed copyright file (machine-readable, paragraphs of fields) must state
// the terms of use and the copyright as the about window states them.
class TestCopyright : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void licenceIsTheAboutWindowsTerms();
    void everyCopyrightIsTheNotice();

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
        [](const QStringList &paragraph) { return paragraph.first().startsWith(u"License: "); });
    QVERIFY(licence != paragraphs.cend());
    QStringList text;
    for (qsizetype i = 1; i < licence->size() && licence->at(i).startsWith(u' '); ++i)
        text.append(licence->at(i) == u" ." ? QString() : licence->at(i).mid(1));
    QCOMPARE(text, productinfo::termsOfUse());
}

void TestCopyright::everyCopyrightIsTheNotice()
{
    QString notice = productinfo::copyrightNotice();
    notice.remove(QStringLiteral("© "));
    int fields = 0;
    for (const QStringList &paragraph : std::as_const(paragraphs)) {
        for (const QString &line : paragraph) {
            if (line.startsWith(u"Copyright: ")) {
                QCOMPARE(line.mid(11), notice);
                ++fields;
            }
        }
    }
    QVERIFY(fields > 0);
}

QTEST_GUILESS_MAIN(TestCopyright)
#include "tst_copyright.moc"
