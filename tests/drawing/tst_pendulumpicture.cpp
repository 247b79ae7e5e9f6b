#include <QTest>

#include "drawing/canvas.h"
#include "drawing/pendulumpicture.h"
#include "drawing/qt/canvasimage.h"
#include "drawing/wektor.h"
#include "tests/drawing/imagecompare.h"

#include <cmath>

namespace {

const QString pictureDir = QStringLiteral(OSCILORA_TEST_DATA "/pendulum");

constexpr double startAngle = 15 * 3.1415 / 180;

// The bounding box of the pixels that differ.
QRect differingPixels(const QImage &a, const QImage &b)
{
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestPendulumPicture : public QObject {
    Q_OBJECT
private slots:
    void picture_data();
    void picture();
    void forcesAtRest();
    void bobIsCentredOnTheWeightArrow();
    void copiedOntoTheView();
    void arrowWithoutLength();
    void keptPictureRedrawsWhatMoved_data();
    void keptPictureRedrawsWhatMoved();
};

// Reference pictures, checked by eye: pendulum/*.png. The angle arc is drawn
// only while the bob is more than 8 pixels off the vertical (x < 72 or x > 88).
void TestPendulumPicture::picture_data()
{
    QTest::addColumn<double>("kat");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("file");

    QTest::addRow("start-up: 0.5 m at 15 degrees, bob left") << startAngle << 0.5 << "startup_l050_a15";
    QTest::addRow("0.5 m at -15 degrees, bob right") << -startAngle << 0.5 << "right_l050_a-15";
    QTest::addRow("at rest: no arc") << 0.0 << 0.5 << "rest_l050";
    QTest::addRow("1.5 m at 25 degrees") << 25 * 3.1415 / 180 << 1.5 << "wide_l150_a25";
    // 100 px per metre: sin(kat) = 0.09 puts the bob 9 px left of the pivot.
    QTest::addRow("bob at x 71: arc") << std::asin(0.09) << 1.0 << "bob71_l100";
    QTest::addRow("bob at x 72: no arc") << std::asin(0.08) << 1.0 << "bob72_l100";
    QTest::addRow("bob at x 88: no arc") << -std::asin(0.08) << 1.0 << "bob88_l100";
    QTest::addRow("bob at x 89: arc") << -std::asin(0.09) << 1.0 << "bob89_l100";
}

void TestPendulumPicture::picture()
{
    QFETCH(double, kat);
    QFETCH(double, length);
    QFETCH(QString, file);

    Canvas wykres1(160, 240);
    drawPendulum(wykres1, kat, length);
    const QString differences =
        referenceDifferences(canvasImage(wykres1), pictureDir + u'/' + file + QStringLiteral(".png"));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// At rest N points straight up to the pivot and Q straight down, 50 px each.
void TestPendulumPicture::forcesAtRest()
{
    Canvas wykres1(160, 240);
    drawPendulum(wykres1, 0.0, 0.5);
    const QImage &image = canvasImage(wykres1);
    for (int y = 20; y <= 70; ++y)
        QCOMPARE(image.pixel(80, y), colors::clRed);
    QCOMPARE(image.pixel(80, 19), colors::clSilver);
    for (int y = 70; y <= 120; ++y)
        QCOMPARE(image.pixel(81, y), colors::clRed);
    QCOMPARE(image.pixel(81, 121), colors::clWhite);
}

// The bob's box is 16 px square, centred on (xb + 1, yb).
void TestPendulumPicture::bobIsCentredOnTheWeightArrow()
{
    Canvas wykres1(160, 240);
    drawPendulum(wykres1, startAngle, 0.5);
    const QImage &image = canvasImage(wykres1);
    QCOMPARE(image.pixel(68, 68), colors::clRed);
    QCOMPARE(image.pixel(59, 68), colors::clWhite);
    QCOMPARE(image.pixel(60, 68), colors::clRed);
    QCOMPARE(image.pixel(75, 68), colors::clRed);
    QCOMPARE(image.pixel(76, 68), colors::clWhite);
    QCOMPARE(image.pixel(68, 60), colors::clRed);
    QCOMPARE(image.pixel(68, 75), colors::clRed);
}

// The view keeps its own pen and brush; the whole picture replaces what was there.
void TestPendulumPicture::copiedOntoTheView()
{
    Canvas wykres1(160, 240);
    wykres1.fill(colors::clBlue);
    wykres1.setPenColor(colors::clMaroon);
    wykres1.setBrushColor(colors::clBlue);
    drawPendulum(wykres1, startAngle, 0.5);
    QCOMPARE(wykres1.penColor(), colors::clMaroon);
    QCOMPARE(wykres1.brushColor(), colors::clBlue);
    Canvas fresh(160, 240);
    drawPendulum(fresh, startAngle, 0.5);
    QCOMPARE(canvasImage(wykres1), canvasImage(fresh));
}

// An arrow of no length is a single point: no head, nothing drawn.
void TestPendulumPicture::arrowWithoutLength()
{
    Canvas obraz(20, 20);
    obraz.setPenColor(colors::clRed);
    obraz.setBrushColor(colors::clRed);
    wektor(obraz, 10, 10, 10, 10);
    const Canvas fresh(20, 20);
    QCOMPARE(canvasImage(obraz), canvasImage(fresh));
}

// The kept picture from one pose to the next: the first drawing is the whole
// picture; the next is the picture drawPendulum gives from nothing, and the
// area reported holds every pixel that changed but not the frame's corners.
void TestPendulumPicture::keptPictureRedrawsWhatMoved_data()
{
    QTest::addColumn<double>("katBefore");
    QTest::addColumn<double>("lengthBefore");
    QTest::addColumn<double>("kat");
    QTest::addColumn<double>("length");
    const double tick = 0.05;
    QTest::addRow("a tick towards the vertical") << startAngle << 0.5 << startAngle - tick << 0.5;
    QTest::addRow("a tick away from the vertical") << -startAngle + tick << 0.5 << -startAngle << 0.5;
    QTest::addRow("left to right") << startAngle << 0.5 << -startAngle << 0.5;
    QTest::addRow("the same pose again") << startAngle << 0.5 << startAngle << 0.5;
    QTest::addRow("at rest to the widest swing") << 0.0 << 1.5 << 25 * 3.1415 / 180 << 1.5;
    QTest::addRow("longer string") << startAngle << 0.5 << startAngle << 1.5;
    QTest::addRow("shorter string") << -25 * 3.1415 / 180 << 1.5 << -startAngle << 0.5;
    QTest::addRow("the arc appears (bob at x 71)") << std::asin(0.08) << 1.0 << std::asin(0.09) << 1.0;
    QTest::addRow("the arc goes (bob at x 88)") << -std::asin(0.09) << 1.0 << -std::asin(0.08) << 1.0;
}

void TestPendulumPicture::keptPictureRedrawsWhatMoved()
{
    QFETCH(double, katBefore);
    QFETCH(double, lengthBefore);
    QFETCH(double, kat);
    QFETCH(double, length);

    PendulumPicture picture;
    picture.draw(katBefore, lengthBefore);
    QCOMPARE(toQRect(picture.canvas().takeChangedArea()), QRect(0, 0, 160, 240));
    const QImage before = canvasImage(picture.canvas()).copy();

    picture.draw(kat, length);
    Canvas full(160, 240);
    drawPendulum(full, kat, length);
    const QString differences = pixelDifferences(canvasImage(picture.canvas()), canvasImage(full));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
    const QRect changed = toQRect(picture.canvas().takeChangedArea());
    const QRect differing = differingPixels(before, canvasImage(full));
    QVERIFY(differing.isEmpty() || changed.contains(differing));
    QVERIFY(!changed.contains(0, 0) && !changed.contains(159, 239));
}

QTEST_MAIN(TestPendulumPicture)
#include "tst_pendulumpicture.moc"
