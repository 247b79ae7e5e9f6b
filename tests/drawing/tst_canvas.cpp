/*
 * Tests Canvas by the pixels it leaves, read through canvasImage(), and by the areas and state it
 * reports. Expected results come from reference pictures on disk, from counts worked out from the
 * geometry, or from a second canvas drawn another way. Data functions pass fonts, text or whole
 * drawings as closures to the test they belong to, which runs them on canvases of its own. The
 * tests of the changed area, of clipping and of measuring share one set of drawings, and take the
 * area reported so far before they draw, since it would hide what the drawing adds.
 */
#include <QTest>

#include "drawing/bakedfont.h"
#include "drawing/canvas.h"
#include "drawing/qt/canvasimage.h"
#include "tests/drawing/callreplay.h"
#include "tests/drawing/imagecompare.h"
#include "tests/drawing/textsample.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

const QString referenceDir = QStringLiteral(OSCILORA_TEST_DATA "/gdi-reference");
const QString textDir = QStringLiteral(OSCILORA_TEST_DATA "/text");

} // namespace

Q_DECLARE_METATYPE(CanvasFont)

using Drawing = std::function<void(Canvas &)>;
Q_DECLARE_METATYPE(Drawing)

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void reference_data();
    void reference();
    void newCanvasState_data();
    void newCanvasState();
    void fontSize_data();
    void fontSize();
    void textCellIsOpaqueInBrushColour();
    void textPixels_data();
    void textPixels();
    void textWithClearBrushLeavesBackground();
    void symbolFaceShowsGreek();
    void missingCharacterShows_data();
    void missingCharacterShows();
    void drawCopies_data();
    void drawCopies();
    void drawClipsAtTheEdges();
    void penPositionFollowsLineTo();
    void arcBetweenCloseRays_data();
    void arcBetweenCloseRays();
    void arcNearlyAWholeTurn();
    void changedAreaIsWhatWasDrawn_data();
    void changedAreaIsWhatWasDrawn();
    // QTest finds the rows of a test by its name with _data added, so this forward is what gives
    // it the drawings; a row added there is also tested for clipping and measuring.
    void clipLeavesTheRestAlone_data() { changedAreaIsWhatWasDrawn_data(); }
    void clipLeavesTheRestAlone();
    void measuringHoldsTheDrawing_data() { changedAreaIsWhatWasDrawn_data(); }
    void measuringHoldsTheDrawing();
};

void TestCanvas::reference_data()
{
    QTest::addColumn<QString>("script");
    const QStringList scripts = QDir(referenceDir).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // entryList() gives an empty list for a missing directory as well, so a wrong data path fails
    // here instead of leaving nothing to compare.
    QVERIFY2(!scripts.isEmpty(), qPrintable(QStringLiteral("no scripts in ") + referenceDir));
    for (const QString &name : scripts)
        QTest::addRow("%s", qPrintable(QFileInfo(name).completeBaseName())) << name;
}

void TestCanvas::reference()
{
    QFETCH(QString, script);
    QFile file(referenceDir + u'/' + script);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    CallReplay replay;
    QVERIFY2(replay.run(QString::fromUtf8(file.readAll())), qPrintable(replay.error()));
    QVERIFY2(!replay.snapshots().empty(), "the script saves nothing");
    for (const CallReplay::Snapshot &snapshot : replay.snapshots()) {
        const QString differences = referenceDifferences(snapshot.image, referenceDir + u'/' + snapshot.file);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }
}

void TestCanvas::newCanvasState_data()
{
    QTest::addColumn<Drawing>("prepare");
    QTest::addRow("new canvas") << Drawing([](Canvas &) {});
    QTest::addRow("state set back") << Drawing([](Canvas &c) {
        c.setPenColor(colors::clRed);
        c.setPenWidth(3);
        c.setBrushClear();
        c.setFont({u"Arial", -12, true, true});
        c.moveTo(4, 2);
        c.resetState();
    });
}

void TestCanvas::newCanvasState()
{
    QFETCH(Drawing, prepare);
    Canvas canvas(7, 5);
    prepare(canvas);
    QCOMPARE(canvas.width(), 7);
    QCOMPARE(canvas.height(), 5);
        QCOMPARE(canvas.penColor(), colors::clBlack);
    QCOMPARE(canvas.penWidth(), 1);
    QCOMPARE(canvas.brushColor(), colors::clWhite);
    QCOMPARE(canvas.penPos(), Point(0, 0));
    QVERIFY(canvas.font().face == u"MS Shell Dlg 2");
    QCOMPARE(canvas.font().height, -11);
    QCOMPARE(canvas.font().bold, false);
    QCOMPARE(canvas.font().underline, false);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            QCOMPARE(canvasImage(canvas).pixel(x, y), colors::clWhite);
}

void TestCanvas::fontSize_data()
{
    // Heights are -points * 96 / 72 rounded to the nearest whole number: 8 pt gives 10.67 and so
    // -11, while 10 pt gives 13.33 and so -13. The rows hold both directions of rounding and exact
    // values such as 12 pt at -16.
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("height");
    QTest::addRow("8 pt") << 8 << -11;
    QTest::addRow("10 pt") << 10 << -13;
    QTest::addRow("12 pt") << 12 << -16;
    QTest::addRow("9 pt") << 9 << -12;
    QTest::addRow("7 pt") << 7 << -9;
}

void TestCanvas::fontSize()
{
    QFETCH(int, points);
    QFETCH(int, height);
    Canvas canvas(1, 1);
    canvas.setFontSize(points);
    QCOMPARE(canvas.font().height, height);
}

namespace {

// Pixels of the rectangle x0 <= x < x1, y0 <= y < y1 whose colour is not in `allowed`.
int pixelsOutside(const QImage &image, QRect area, std::initializer_list<QRgb> allowed)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside, hence <=: QRect(3, 6, 4, 1)
    // covers columns 3 to 6 of row 6.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (std::find(allowed.begin(), allowed.end(), image.pixel(x, y)) == allowed.end())
                ++count;
    return count;
}

int pixelsOf(const QImage &image, QRect area, QRgb color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

// The text cell as the canvas lays it out: advance wide, ascent + descent high.
QRect textCell(QPoint topLeft, const CanvasFont &font, std::u16string_view text)
{
    const BakedFont &baked = bakedFont(font);
    int width = 0;
    // A plain sum of advances, without kerning, as textOut() is expected to lay text out. It goes
    // by UTF-16 unit, so a character outside the basic plane would count as two.
    for (const char16_t c : text)
        width += baked.glyph(c).advance;
    return {topLeft, QSize(width, baked.ascent + baked.descent)};
}

} // namespace

void TestCanvas::textCellIsOpaqueInBrushColour()
{
    Canvas canvas(60, 30);
    canvas.setBrushColor(colors::clRed);
    // Blue must not appear: text takes clWindowText, not the pen colour, and a blue pixel in the
    // cell would be counted by pixelsOutside() below.
    canvas.setPenColor(colors::clBlue);
    canvas.textOut(5, 4, u"10");
    const QRect cell = textCell(QPoint(5, 4), canvas.font(), u"10");
    QVERIFY(cell.width() > 4 && cell.height() > 8);

    const QImage &image = canvasImage(canvas);
    QCOMPARE(pixelsOutside(image, cell, {colors::clRed, colors::clWindowText}), 0);
    QVERIFY(pixelsOf(image, cell, colors::clWindowText) > 4);
    QCOMPARE(image.pixel(cell.topLeft()), colors::clRed);
    QCOMPARE(image.pixel(cell.bottomRight()), colors::clRed);
    // The cell holds just these two colours, as checked above, so it alone accounts for its area;
    // one more pixel of either colour elsewhere would push the sum over.
    QCOMPARE(pixelsOf(image, image.rect(), colors::clRed) + pixelsOf(image, image.rect(), colors::clWindowText),
             cell.width() * cell.height());
}

// Reference pictures, checked by eye: text/*.png, the text at (3, 4) on a red brush.
// Text is laid out without kerning, glyph after glyph.
void TestCanvas::textPixels_data()
{
    QTest::addColumn<CanvasFont>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    const CanvasFont dialog{u"MS Shell Dlg 2", -11};
    const CanvasFont sansSerif{u"MS Sans Serif", -11};
    const CanvasFont arialBold{u"Arial", -12, true};
    QTest::addRow("chart angle label") << dialog << QStringLiteral("-30") << "chart_angle";
    QTest::addRow("chart unit") << sansSerif << QStringLiteral("t [sec]") << "chart_unit";
    QTest::addRow("Symbol theta 10 pt") << CanvasFont{u"Symbol", -13} << QStringLiteral("q")
                                        << "symbol_theta";
    QTest::addRow("Symbol text") << CanvasFont{u"Symbol", -12} << QStringLiteral("b < w - 2")
                                 << "symbol_text";
    QTest::addRow("weight label") << arialBold << QStringLiteral("Q") << "weight_label";
    QTest::addRow("Polish letters") << dialog << QStringLiteral("Wyczyść, żółw") << "polish_letters";
    QTest::addRow("underlined") << CanvasFont{u"Arial", -12, false, true}
                                << QStringLiteral("link") << "underlined";
    // Pairs such as AV and To would move closer together in a kerned layout and so fail here.
    QTest::addRow("kerning pairs") << dialog << QStringLiteral("AVAWAY To") << "kerning_pairs";
    QTest::addRow("kerning pairs, bold") << arialBold << QStringLiteral("LTAVYT") << "kerning_pairs_bold";
}

void TestCanvas::textPixels()
{
    QFETCH(CanvasFont, font);
    QFETCH(QString, text);
    QFETCH(QString, file);

    const Canvas canvas = textSample(font, text, 140);
    const QString differences = referenceDifferences(canvasImage(canvas), textDir + u'/' + file + QStringLiteral(".png"));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

void TestCanvas::textWithClearBrushLeavesBackground()
{
    Canvas canvas(40, 20);
    canvas.fill(colors::clSilver);
    canvas.setBrushClear();
    canvas.textOut(2, 2, u"30");
    const QImage &image = canvasImage(canvas);
    // A new canvas has a white brush, so a cell still painted would show up here as white on
    // silver.
    QCOMPARE(pixelsOutside(image, image.rect(), {colors::clSilver, colors::clWindowText}), 0);
    QVERIFY(pixelsOf(image, image.rect(), colors::clWindowText) > 4);
}

void TestCanvas::symbolFaceShowsGreek()
{
    const auto render = [](std::u16string_view face, std::u16string_view text) {
        Canvas canvas(20, 20);
        canvas.setFont({std::u16string(face), -12});
        canvas.textOut(0, 0, text);
        return canvasImage(canvas).copy();
    };
    // "Symbol" shares its stand-in face with "Times New Roman".
    const QImage theta = render(u"Symbol", u"q");
    QCOMPARE(theta, render(u"Times New Roman", u"\u03B8"));
    // Rules out that the face merely shows the letter typed: in Symbol, q stands for theta,
    // U+03B8.
    QVERIFY(theta != render(u"Times New Roman", u"q"));
}

// A character no baked font has (here a CJK ideograph, and one outside the basic
// plane) shows as the replacement character instead of vanishing, in every font.
void TestCanvas::missingCharacterShows_data()
{
    QTest::addColumn<CanvasFont>("font");
    // Rows come from the baked fonts themselves, so a font added to them is tested without a
    // change here. pixelHeight is negated for CanvasFont: 12 becomes -12.
    for (const BakedFont &baked : bakedFonts()) {
        const CanvasFont font{std::u16string(baked.family), -baked.pixelHeight, baked.bold, baked.underline};
        QTest::addRow("%s %d px%s%s", qPrintable(QString::fromStdU16String(font.face)), baked.pixelHeight,
                      baked.bold ? " bold" : "", baked.underline ? " underlined" : "")
            << font;
    }
}

void TestCanvas::missingCharacterShows()
{
    QFETCH(CanvasFont, font);
    const auto render = [&](std::u16string_view text) {
        Canvas canvas(40, 20);
        canvas.setFont(font);
        canvas.textOut(2, 2, text);
        return canvasImage(canvas).copy();
    };
    // The letters on both sides make the width count too: a replacement of another advance would
    // move the b.
    const QImage replacement = render(u"a\uFFFDb");
    QCOMPARE(render(u"a\u4E2Db"), replacement);
    // U+1F600 takes two UTF-16 units; showing one replacement for each of them would push the b
    // too far right and fail.
    QCOMPARE(render(u"a\U0001F600b"), replacement);
    QVERIFY(replacement != render(u"ab"));
}

void TestCanvas::drawCopies_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QRgb>("whereWhite");
    QTest::addRow("opaque picture copies its white") << false << colors::clWhite;
    QTest::addRow("transparent picture skips its white") << true << colors::clBlue;
}

void TestCanvas::drawCopies()
{
    QFETCH(bool, transparent);
    QFETCH(QRgb, whereWhite);
    Canvas picture(4, 3);
    picture.setPenColor(colors::clRed);
    picture.moveTo(0, 1);
    // Fills row 1 from x = 0 to 3, since lineTo() leaves out its end pixel; rows 0 and 2 stay
    // white.
    picture.lineTo(4, 1);
    picture.setTransparent(transparent);

    Canvas target(10, 10);
    target.fill(colors::clBlue);
    target.draw(3, 5, picture);
    const QImage &image = canvasImage(target);
    QCOMPARE(pixelsOf(image, QRect(3, 6, 4, 1), colors::clRed), 4);
    QCOMPARE(pixelsOf(image, QRect(3, 5, 4, 1), whereWhite), 4);
    QCOMPARE(pixelsOf(image, QRect(3, 7, 4, 1), whereWhite), 4);
    // Of 100 blue pixels the transparent picture covers 4 with its red ones, leaving 96; the
    // opaque one covers 4 x 3 = 12, leaving 88.
    QCOMPARE(pixelsOf(image, image.rect(), colors::clBlue), transparent ? 96 : 88);
}

void TestCanvas::drawClipsAtTheEdges()
{
    Canvas picture(5, 5);
    picture.fill(colors::clRed);
    Canvas target(8, 8);
    // Would cover columns -2 to 2 and rows 6 to 10; columns 0 to 2 and rows 6 and 7 remain, 3 x 2
    // pixels.
    target.draw(-2, 6, picture);
    // Would cover columns 6 to 10 and rows -3 to 1; columns 6 and 7 and rows 0 and 1 remain, 2 x 2
    // pixels.
    target.draw(6, -3, picture);
    const QImage &image = canvasImage(target);
    QCOMPARE(pixelsOf(image, image.rect(), colors::clRed), 3 * 2 + 2 * 2);
    QCOMPARE(pixelsOf(image, QRect(0, 6, 3, 2), colors::clRed), 6);
    QCOMPARE(pixelsOf(image, QRect(6, 0, 2, 2), colors::clRed), 4);
}

void TestCanvas::penPositionFollowsLineTo()
{
    Canvas canvas(10, 10);
    canvas.moveTo(2, 3);
    QCOMPARE(canvas.penPos(), Point(2, 3));
    canvas.lineTo(7, 8);
    QCOMPARE(canvas.penPos(), Point(7, 8));
    canvas.lineTo(7, 1);
    // A line draws its start but not its end: (7, 8) is black as the start of the second line,
    // while its end (7, 1) stays white.
    QCOMPARE(canvasImage(canvas).pixel(7, 8), colors::clBlack);
    QCOMPARE(canvasImage(canvas).pixel(7, 1), colors::clWhite);
}

namespace {

QList<QPoint> pixelsOfColor(const QImage &image, QRgb color)
{
    QList<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                found.append(QPoint(x, y));
    return found;
}

} // namespace

// The pendulum's angle arc for a bob just right of the vertical: the two rays
// are a degree or two apart and must not give a whole circle.
void TestCanvas::arcBetweenCloseRays_data()
{
    QTest::addColumn<QPoint>("endRay");
    QTest::addColumn<QList<QPoint>>("expected");
    // The box has its middle at (81, 20) and a radius of 40, and the start ray points straight
    // down to (81, 60). An end ray to (82, 60) is 1 pixel aside over 40, about 1.4 degrees; one to
    // (83, 60) is about 2.9.
    QTest::addRow("u = -2: both rays pick one position") << QPoint(82, 60) << QList<QPoint>{};
    QTest::addRow("u = -3: neighbouring positions, the last left out") << QPoint(83, 60) << QList<QPoint>{};
}

void TestCanvas::arcBetweenCloseRays()
{
    QFETCH(QPoint, endRay);
    QFETCH(QList<QPoint>, expected);
    Canvas canvas(160, 64);
    canvas.arc(41, -20, 121, 60, 81, 60, endRay.x(), endRay.y());
    QCOMPARE(pixelsOfColor(canvasImage(canvas), colors::clBlack), expected);
}

// Close rays the other way round sweep almost a whole turn: the whole outline.
void TestCanvas::arcNearlyAWholeTurn()
{
    Canvas nearly(160, 64);
    nearly.arc(41, -20, 121, 60, 82, 60, 81, 60);
    Canvas whole(160, 64);
    // Identical ray points mean the whole outline, whereas the distinct but close points of
    // arcBetweenCloseRays() give no pixel at all; arc() has to keep these two cases apart.
    whole.arc(41, -20, 121, 60, 82, 60, 82, 60);
    QCOMPARE(canvasImage(nearly), canvasImage(whole));
    // Two blank canvases would be equal too, so the outline must really be there. The box starts
    // at y = -20, so its top part is cut off.
    QVERIFY(pixelsOfColor(canvasImage(whole), colors::clBlack).size() > 100);
}

namespace {

QString describe(const QRect &rect)
{
    return QStringLiteral("%1x%2 at (%3, %4)").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

QRect boundsOfNonWhite(const QImage &image)
{
    // Starts as a null QRect, which united with a pixel's rectangle gives that rectangle; an
    // all-white image returns it empty.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colors::clWhite)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// Each drawing call on a white canvas, in colours other than white: the area the
// canvas reports is exactly the bounding box of what it drew.
void TestCanvas::changedAreaIsWhatWasDrawn_data()
{
    QTest::addColumn<Drawing>("draw");
    auto line = [](int width, QPoint from, QPoint to) {
        // Captured by value, because the closure runs in the test function, after this function
        // and its arguments are gone.
        return Drawing([=](Canvas &c) {
            c.setPenWidth(width);
            c.moveTo(from.x(), from.y());
            c.lineTo(to.x(), to.y());
        });
    };
    // A rising trace segment of the chart: its start and end rows must be in.
    QTest::addRow("rising wide line") << line(2, {76, 73}, {78, 68});
    QTest::addRow("falling wide line") << line(2, {76, 68}, {78, 73});
    QTest::addRow("thin line up and left") << line(1, {30, 30}, {3, 12});
    QTest::addRow("rectangle") << Drawing([](Canvas &c) { c.rectangle(5, 6, 20, 9); });
    QTest::addRow("ellipse") << Drawing([](Canvas &c) {
        c.setBrushColor(colors::clRed);
        c.ellipse(10, 4, 31, 19);
    });
    QTest::addRow("arc") << Drawing([](Canvas &c) { c.arc(2, 2, 40, 30, 40, 16, 21, 2); });
    QTest::addRow("polygon") << Drawing([](Canvas &c) {
        const Point points[] = {{12, 3}, {30, 20}, {4, 17}};
        c.polygon(points);
    });
    QTest::addRow("text on its brush") << Drawing([](Canvas &c) {
        // A brush other than white is needed: the cell is painted in it, and white margins would
        // be reported as changed but be missed by boundsOfNonWhite().
        c.setBrushColor(colors::clSilver);
        c.textOut(7, 9, u"Qy");
    });
    QTest::addRow("transparent picture") << Drawing([](Canvas &c) {
        Canvas label(20, 14);
        label.textOut(0, 0, u"N");
        // White is skipped when copied, so the area has to shrink from the 20 x 14 picture to the
        // pixels of the letter.
        label.setTransparent(true);
        c.draw(9, 11, label);
    });
    QTest::addRow("picture cut at the edge") << Drawing([](Canvas &c) {
        Canvas block(8, 8);
        block.fill(colors::clBlue);
        // On the 90 x 80 canvas only columns 86 to 89 and rows 0 to 4 can be painted, so the area
        // must be 4 x 5.
        c.draw(86, -3, block);
    });
    QTest::addRow("two calls add up") << Drawing([](Canvas &c) {
        c.moveTo(3, 25);
        c.lineTo(9, 27);
        c.rectangle(30, 2, 34, 5);
    });
    QTest::addRow("thin vertical line up") << line(1, {40, 70}, {40, 33});
    QTest::addRow("wide ellipse") << Drawing([](Canvas &c) {
        c.setPenWidth(3);
        c.setBrushColor(colors::clRed);
        c.ellipse(50, 40, 75, 60);
    });
    QTest::addRow("text with a clear brush") << Drawing([](Canvas &c) {
        c.setBrushClear();
        c.setFont({u"Symbol", -12});
        c.textOut(60, 5, u"qj");
    });
}

void TestCanvas::changedAreaIsWhatWasDrawn()
{
    QFETCH(Drawing, draw);
    Canvas canvas(90, 80);
    // A new canvas counts as changed throughout, and taking the area empties it; without this the
    // drawing's own part could not be told from the whole.
    QCOMPARE(toQRect(canvas.takeChangedArea()), QRect(0, 0, 90, 80));
    QVERIFY(canvas.takeChangedArea().isEmpty());

    draw(canvas);
    const QRect drawn = boundsOfNonWhite(canvasImage(canvas));
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(toQRect(canvas.takeChangedArea()), drawn);
    QVERIFY(canvas.takeChangedArea().isEmpty());
}

// Each drawing again under clips that cut through it or miss it: inside the clip
// the pixels are those drawn without one, outside none is written, and the
// changed area stays inside the clip.
void TestCanvas::clipLeavesTheRestAlone()
{
    QFETCH(Drawing, draw);
    // Not white: the default brush is white, and white written outside the clip would go unseen on
    // a white canvas.
    constexpr QRgb background = 0xff123456;
    Canvas unclipped(90, 80);
    unclipped.fill(background);
    draw(unclipped);

    for (const Rect clip : {Rect(0, 0, 45, 80), Rect(20, 10, 30, 12), Rect(40, 0, 1, 80), Rect(70, 70, 40, 40), Rect()}) {
        Canvas clipped(90, 80);
        // The fill comes before setClip() so that it reaches the whole canvas, and the area is
        // taken after it so that only the drawing's changes remain.
        clipped.fill(background);
        clipped.takeChangedArea();
        clipped.setClip(clip);
        draw(clipped);

        const QRect inside = toQRect(clipped.clip());
        QImage expected = canvasImage(unclipped).copy();
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (!inside.contains(x, y))
                    expected.setPixel(x, y, background);
        const QString differences = pixelDifferences(canvasImage(clipped), expected);
        QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("clip %1: %2").arg(describe(inside), differences)));
        const QRect changed = toQRect(clipped.takeChangedArea());
        // QRect::contains() is false for a null rectangle, so a drawing that misses the clip has
        // to be let through by isEmpty().
        QVERIFY(changed.isEmpty() || inside.contains(changed));
    }
}

// Each drawing measured first: the measured box holds every pixel the drawing
// then writes, and measuring writes none and leaves the changed area alone.
void TestCanvas::measuringHoldsTheDrawing()
{
    QFETCH(Drawing, draw);
    Canvas canvas(90, 80);
    canvas.takeChangedArea();
    canvas.setMeasuring(true);
    draw(canvas);
    canvas.setMeasuring(false);
    QVERIFY(canvas.takeChangedArea().isEmpty());
    const Canvas blank(90, 80);
    QCOMPARE(canvasImage(canvas), canvasImage(blank));
    const QRect measured = toQRect(canvas.takeMeasuredArea());

    // The measured pass may have changed pen, brush, font and pen position; both passes must start
    // alike for the boxes to be comparable.
    canvas.resetState();
    draw(canvas);
    const QRect drawn = toQRect(canvas.takeChangedArea());
    QVERIFY(!drawn.isEmpty());
    // Only containment is asked for: a measured box may be larger than the area drawn, not
    // smaller.
    QVERIFY2(measured.contains(drawn), qPrintable(QStringLiteral("measured %1, drawn %2").arg(describe(measured), describe(drawn))));
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
