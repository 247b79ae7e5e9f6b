#include <QTest>

#include "drawing/canvas.h"
#include "drawing/plot.h"
#include "drawing/qt/canvasimage.h"
#include "model/motionmodel.h"
#include "tests/drawing/imagecompare.h"

namespace {

// The chart of the main window with its background drawn.
Canvas chart()
{
    Canvas wykres2(400, 250);
    drawPlotBackground(wykres2);
    return wykres2;
}

struct Bounds {
    int left = 10000, top = 10000, right = -1, bottom = -1;
    int count = 0;
};

Bounds pixelsOf(const QImage &image, QRgb color)
{
    Bounds b;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != color)
                continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
            ++b.count;
        }
    }
    return b;
}

// One run as the run cycle drives it: a tick every 1/18 s of simulated time until
// the model reports the end, where the time goes back to 0 before the drawing.
void run(Canvas &wykres2, TracePoints &points, const MotionSettings &settings, int przebieg)
{
    double czas = 0;
    for (;;) {
        const MotionState state = evaluateMotion(settings, czas);
        if (state.over)
            czas = 0;
        extendTrace(wykres2, points, czas, state.kat, przebieg);
        if (state.over)
            return;
        czas = static_cast<double>(static_cast<long double>(czas) + 1.0L / 18);
    }
}

constexpr MotionSettings startUp{5, 15, 0, 0};

} // namespace

class TestPlot : public QObject {
    Q_OBJECT
private slots:
    void background_data();
    void background();
    void backgroundErasesTraces();
    void firstSegment();
    void runToTheTimeLimit();
    void traceColour_data();
    void traceColour();
    void penSurvivesTheBackground();
};

void TestPlot::background_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("color");
    QTest::addRow("face round the chart") << QPoint(0, 0) << colors::clBtnFace;
    QTest::addRow("face bottom right") << QPoint(399, 249) << colors::clBtnFace;
    QTest::addRow("frame top left") << QPoint(30, 20) << colors::clBlack;
    QTest::addRow("frame bottom right") << QPoint(389, 199) << colors::clBlack;
    QTest::addRow("right of the frame") << QPoint(390, 20) << colors::clBtnFace;
    QTest::addRow("below the frame") << QPoint(200, 200) << colors::clBtnFace;
    QTest::addRow("plot area") << QPoint(31, 21) << colors::clWhite;
    QTest::addRow("10 degree line, first pixel") << QPoint(31, 80) << colors::clSilver;
    QTest::addRow("10 degree line, last pixel") << QPoint(388, 80) << colors::clSilver;
    QTest::addRow("-20 degree line") << QPoint(200, 170) << colors::clSilver;
    QTest::addRow("between grid lines") << QPoint(200, 171) << colors::clWhite;
    QTest::addRow("1 s line, top") << QPoint(66, 21) << colors::clSilver;
    QTest::addRow("1 s line, bottom") << QPoint(66, 198) << colors::clSilver;
    QTest::addRow("9 s line") << QPoint(354, 100) << colors::clSilver;
    QTest::addRow("10 s line, outside the frame") << QPoint(390, 100) << colors::clSilver;
    QTest::addRow("10 s line ends above the frame's bottom") << QPoint(390, 199) << colors::clBtnFace;
    QTest::addRow("zero line") << QPoint(200, 110) << colors::clBlack;
    QTest::addRow("zero line on a grid line") << QPoint(66, 110) << colors::clBlack;
    QTest::addRow("zero line, last pixel") << QPoint(389, 110) << colors::clBlack;
    QTest::addRow("zero line stops at the frame") << QPoint(390, 110) << colors::clSilver;
}

void TestPlot::background()
{
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, color);
    const Canvas wykres2 = chart();
    QCOMPARE(canvasImage(wykres2).pixel(pixel), color);
}

void TestPlot::backgroundErasesTraces()
{
    Canvas wykres2 = chart();
    TracePoints points;
    run(wykres2, points, startUp, 1);
    QVERIFY(pixelsOf(canvasImage(wykres2), colors::clRed).count > 0);
    drawPlotBackground(wykres2);
    const Canvas empty = chart();
    QCOMPARE(canvasImage(wykres2), canvasImage(empty));
}

// A run at the start-up settings: 45 px above the zero line at t = 0, and
// 3 x 15 x cos(sqrt(9.81 / 0.5) / 18) = 43.64 px at t = 1/18 s.
void TestPlot::firstSegment()
{
    Canvas wykres2 = chart();
    TracePoints points;
    extendTrace(wykres2, points, 0.0, evaluateMotion(startUp, 0.0).kat, 1);
    QCOMPARE(points.xstary, 31);
    QCOMPARE(points.ystary, 65);
    const Canvas empty = chart();
    QCOMPARE(canvasImage(wykres2), canvasImage(empty));

    const double t = static_cast<double>(1.0L / 18);
    extendTrace(wykres2, points, t, evaluateMotion(startUp, t).kat, 1);
    QCOMPARE(points.xnowy, 32);
    QCOMPARE(points.ynowy, 66);
    QCOMPARE(points.xstary, 32);
    QCOMPARE(points.ystary, 66);

    Canvas expected = chart();
    expected.setPenColor(colors::clRed);
    expected.setPenWidth(2);
    expected.moveTo(31, 65);
    expected.lineTo(32, 66);
    const QString differences = pixelDifferences(canvasImage(wykres2), canvasImage(expected));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// Undamped at the largest amplitude: the run lasts until the 9.9 s limit, the tick
// at 179/18 s ends it and draws nothing, so the last segment ends at 178/18 s.
void TestPlot::runToTheTimeLimit()
{
    Canvas wykres2 = chart();
    TracePoints points;
    run(wykres2, points, {5, 25, 0, 0}, 1);
    QCOMPARE(points.xnowy, 30);
    QCOMPARE(points.xstary, 31);

    // The width-2 pen covers one pixel up and left of each point.
    const Bounds red = pixelsOf(canvasImage(wykres2), colors::clRed);
    QCOMPARE(red.right, 386);
    QCOMPARE(red.left, 30);
    QCOMPARE(red.top, 34);
    QCOMPARE(red.bottom, 185);
}

void TestPlot::traceColour_data()
{
    QTest::addColumn<int>("przebieg");
    QTest::addColumn<QRgb>("penBefore");
    QTest::addColumn<QRgb>("expected");
    QTest::addRow("first run red") << 1 << colors::clBlack << colors::clRed;
    QTest::addRow("second run blue") << 2 << colors::clRed << colors::clBlue;
    QTest::addRow("no run started: black of a new view") << 0 << colors::clBlack << colors::clBlack;
    QTest::addRow("no run started: colour of the last trace") << 0 << colors::clBlue << colors::clBlue;
}

void TestPlot::traceColour()
{
    QFETCH(int, przebieg);
    QFETCH(QRgb, penBefore);
    QFETCH(QRgb, expected);
    Canvas wykres2 = chart();
    wykres2.setPenColor(penBefore);
    TracePoints points;
    extendTrace(wykres2, points, 0.0, 0.1, przebieg);
    extendTrace(wykres2, points, 0.5, 0.1, przebieg);
    QCOMPARE(wykres2.penColor(), expected);
    QCOMPARE(wykres2.penWidth(), 2);
    // 0.1 rad is 5.73 degrees, 17 px above the zero line.
    QCOMPARE(canvasImage(wykres2).pixel(40, 93), expected);
}

// The background is composed on a picture of its own, so clearing the chart
// leaves the view's pen as the last trace left it.
void TestPlot::penSurvivesTheBackground()
{
    Canvas wykres2 = chart();
    TracePoints points;
    run(wykres2, points, startUp, 2);
    drawPlotBackground(wykres2);
    QCOMPARE(wykres2.penColor(), colors::clBlue);
    QCOMPARE(wykres2.penWidth(), 2);
    run(wykres2, points, startUp, 0);
    QVERIFY(pixelsOf(canvasImage(wykres2), colors::clBlue).count > 0);
}

QTEST_MAIN(TestPlot)
#include "tst_plot.moc"
