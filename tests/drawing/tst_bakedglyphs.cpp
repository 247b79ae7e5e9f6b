/*
 * Guards the committed glyph tables: they must equal what bakedGlyphSource() makes now, and canvas
 * text must match what Qt draws with the corresponding font. The second check takes rows of font
 * and text, draws each once through textSample() and once with QPainter on a picture of the same
 * size, and compares the two with pixelDifferences(). Qt's side depends on the fonts found at run
 * time, so other installed fonts can make it fail.
 */
#include <QTest>

#include "drawing/canvas.h"
#include "drawing/fontfaces.h"
#include "drawing/qt/canvasimage.h"
#include "drawing/qt/glyphbaker.h"
#include "drawing/qt/widgetfonts.h"
#include "tests/drawing/imagecompare.h"
#include "tests/drawing/textsample.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>

Q_DECLARE_METATYPE(CanvasFont)

// Run with fontconfig shown the package's fonts only (FONTCONFIG_FILE).
class TestBakedGlyphs : public QObject {
    Q_OBJECT
private slots:
    void tablesAreCurrent();
    void labelsShowTextAsPictures_data();
    void labelsShowTextAsPictures();
};

// Baking again gives the committed tables.
void TestBakedGlyphs::tablesAreCurrent()
{
    QFile committed(QStringLiteral(OSCILORA_BAKED_GLYPHS));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    const QString baked = bakedGlyphSource();
    if (baked == QString::fromUtf8(committed.readAll()))
        return;
    // Written out only on a mismatch, so the two files can be compared by hand.
    QFile fresh(QDir::temp().filePath(QStringLiteral("bakedglyphs.cpp")));
    QVERIFY(fresh.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fresh.write(baked.toUtf8());
    QFAIL(qPrintable(QStringLiteral("the glyphs baked now (%1) differ from %2; after a change of the fonts or "
                                    "characters baked, build the target bake_glyphs")
                         .arg(fresh.fileName(), committed.fileName())));
}

// Text the pictures and the tests draw, in each baked font.
void TestBakedGlyphs::labelsShowTextAsPictures_data()
{
    QTest::addColumn<CanvasFont>("font");
    QTest::addColumn<QString>("text");
    const CanvasFont dialog{u"MS Shell Dlg 2", -11};
    const CanvasFont arialBold{u"Arial", -12, true};
    QTest::addRow("chart angle labels") << dialog << QStringLiteral("30 20 10 0 -10 -20 -30");
    QTest::addRow("chart units") << CanvasFont{u"MS Sans Serif", -11} << QStringLiteral("[deg] t [sec]");
    QTest::addRow("Polish letters") << dialog << QStringLiteral("Wyczyść, żółw ĄĆĘŁŃÓŚŹŻ");
    QTest::addRow("kerning pairs") << dialog << QStringLiteral("AVAWAY To");
    QTest::addRow("force labels") << arialBold << QStringLiteral("Q N LTAVYT");
    QTest::addRow("Symbol 12 px") << CanvasFont{u"Symbol", -12} << QStringLiteral("q b < w - 2 @");
    QTest::addRow("Symbol 10 pt") << CanvasFont{u"Symbol", -13} << QStringLiteral("q");
    QTest::addRow("underlined") << CanvasFont{u"Arial", -12, false, true} << QStringLiteral("link");
}

// The canvas's baked text and Qt drawing the whole string in the font the windows'
// labels use give the same pixels: labels and pictures show text alike.
void TestBakedGlyphs::labelsShowTextAsPictures()
{
    QFETCH(CanvasFont, font);
    QFETCH(QString, text);

    const Canvas canvas = textSample(font, text, 260);

    const QString face = QString::fromStdU16String(font.face);
    // Only the QPainter side goes through displayText(); textSample() is given the text as it
    // stands.
    const QString shown = displayText(face, text);
    // CanvasFont holds the height as a negative number, so -11 turns into a size of 11 here.
    const QFont labelFont = makeFont(face, -font.height, font.bold, font.underline);
    const QFontMetrics metrics(labelFont);
    QImage label(260, 30, QImage::Format_RGB32);
    label.fill(colors::clWhite);
    QPainter painter(&label);
    // The opaque cell textOut() paints behind its text has to be painted by hand, as drawText()
    // leaves the background alone: the string's advance wide, ascent plus descent high.
    painter.fillRect(3, 4, metrics.horizontalAdvance(shown), metrics.ascent() + metrics.descent(),
                     QColor(colors::clRed));
    painter.setFont(labelFont);
    painter.setPen(QColor(colors::clWindowText));
    // drawText() takes the baseline where textOut() takes the top of the cell, hence the ascent
    // added to 4.
    painter.drawText(3, 4 + metrics.ascent(), shown);
    painter.end();

    const QString differences = pixelDifferences(canvasImage(canvas), label);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

QTEST_MAIN(TestBakedGlyphs)
#include "tst_bakedglyphs.moc"
