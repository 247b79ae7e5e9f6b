#include <QTest>

#include "canvas.h"
#include "imagecompare.h"
#include "pendulumpicture.h"
#include "wektor.h"

#include <array>
#include <optional>

namespace {

// Where the parts of the picture go, worked out by hand from the geometry
// (100 px per metre, pivot (80, 20), 3.1415 for pi, halves to even).
struct Frame {
    QPoint bob;
    QPoint angleLabel;
    QPoint forceLabel;
    std::optional<QPoint> arcRay;  // the ray through the string end of the arc
    std::array<QPoint, 3> forceHead;  // tip and the two corners of N's head
};

void label(Canvas &obraz, QPoint at, QSize size, const CanvasFont &font, const QString &text)
{
    Canvas picture(size.width(), size.height());
    picture.setFont(font);
    picture.textOut(0, 0, text);
    picture.setTransparent(true);
    obraz.draw(at.x(), at.y(), picture);
}

// The picture as it should come out, from literal coordinates.
QImage expectedPicture(const Frame &f)
{
    const int xb = f.bob.x();
    const int yb = f.bob.y();
    Canvas obraz(160, 240);
    obraz.rectangle(0, 0, 160, 240);
    label(obraz, f.angleLabel, QSize(8, 12), {QStringLiteral("Symbol"), -12}, QStringLiteral("q"));
    label(obraz, QPoint(xb - 12, yb + 25), QSize(10, 14), {QStringLiteral("Arial"), -12, true}, QStringLiteral("Q"));
    label(obraz, f.forceLabel, QSize(20, 14), {QStringLiteral("Arial"), -12, true}, QStringLiteral("N"));

    obraz.setPenColor(colors::clSilver);
    obraz.setBrushColor(colors::clSilver);
    obraz.rectangle(40, 10, 120, 20);
    obraz.moveTo(80, 20);
    obraz.lineTo(xb, yb);
    obraz.moveTo(80, 20);
    obraz.lineTo(80, 200);
    if (f.arcRay && xb < 80)
        obraz.arc(41, -20, 121, 60, f.arcRay->x(), f.arcRay->y(), 81, 60);
    if (f.arcRay && xb > 80)
        obraz.arc(41, -20, 121, 60, 81, 60, f.arcRay->x(), f.arcRay->y());

    obraz.setPenColor(colors::clRed);
    obraz.setBrushColor(colors::clRed);
    obraz.moveTo(xb + 1, yb);
    obraz.lineTo(xb + 1, yb + 50);
    const std::array<QPoint, 3> weightHead{QPoint(xb + 1, yb + 50), QPoint(xb - 2, yb + 40), QPoint(xb + 4, yb + 40)};
    obraz.polygon(weightHead);
    obraz.moveTo(xb, yb);
    obraz.lineTo(f.forceHead[0].x(), f.forceHead[0].y());
    obraz.polygon(f.forceHead);
    obraz.ellipse(xb - 7, yb - 8, xb + 9, yb + 8);
    return obraz.image();
}

// Silver pixels on the angle arc's circle below the bar, apart from where the
// string and the vertical line cross it.
int arcPixels(const QImage &picture, QPoint bob)
{
    Canvas circle(160, 240);
    circle.setBrushClear();
    circle.ellipse(41, -20, 121, 60);
    Canvas string(160, 240);
    string.moveTo(80, 20);
    string.lineTo(bob.x(), bob.y());
    int count = 0;
    for (int y = 20; y < 60; ++y) {
        for (int x = 0; x < 160; ++x) {
            if (circle.image().pixel(x, y) == colors::clBlack && string.image().pixel(x, y) != colors::clBlack
                && x != 80 && picture.pixel(x, y) == colors::clSilver)
                ++count;
        }
    }
    return count;
}

constexpr double startAngle = 15 * 3.1415 / 180;

} // namespace

Q_DECLARE_METATYPE(Frame)

class TestPendulumPicture : public QObject {
    Q_OBJECT
private slots:
    void picture_data();
    void picture();
    void forcesAtRest();
    void bobIsCentredOnTheWeightArrow();
    void copiedOntoTheView();
    void arrowWithoutLength();
};

void TestPendulumPicture::picture_data()
{
    QTest::addColumn<double>("kat");
    QTest::addColumn<double>("length");
    QTest::addColumn<Frame>("frame");
    QTest::addColumn<bool>("arc");

    QTest::addRow("start-up: 0.5 m at 15 degrees, bob left")
        << startAngle << 0.5
        << Frame{{67, 68}, {73, 43}, {62, 31}, QPoint(70, 59), {QPoint(79, 21), QPoint(80, 31), QPoint(74, 30)}}
        << true;
    QTest::addRow("0.5 m at -15 degrees, bob right")
        << -startAngle << 0.5
        << Frame{{93, 68}, {81, 43}, {68, 31}, QPoint(90, 59), {QPoint(81, 21), QPoint(86, 30), QPoint(80, 31)}}
        << true;
    QTest::addRow("at rest")
        << 0.0 << 0.5
        << Frame{{80, 70}, {77, 43}, {65, 30}, std::nullopt, {QPoint(80, 20), QPoint(83, 30), QPoint(77, 30)}}
        << false;
    QTest::addRow("bob 75 px from the left: no arc")
        << 0.05 << 1.0
        << Frame{{75, 120}, {76, 43}, {62, 80}, std::nullopt, {QPoint(77, 70), QPoint(80, 80), QPoint(74, 80)}}
        << false;
    QTest::addRow("1.5 m at 25 degrees")
        << 25 * 3.1415 / 180 << 1.5
        << Frame{{17, 156}, {71, 43}, {17, 123}, QPoint(63, 56), {QPoint(36, 115), QPoint(35, 124), QPoint(30, 122)}}
        << true;
}

void TestPendulumPicture::picture()
{
    QFETCH(double, kat);
    QFETCH(double, length);
    QFETCH(Frame, frame);
    QFETCH(bool, arc);

    Canvas wykres1(160, 240);
    drawPendulum(wykres1, kat, length);
    const QString differences = pixelDifferences(wykres1.image(), expectedPicture(frame));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
    if (arc)
        QVERIFY(arcPixels(wykres1.image(), frame.bob) > 3);
    else
        QCOMPARE(arcPixels(wykres1.image(), frame.bob), 0);
}

// At rest N points straight up to the pivot and Q straight down, 50 px each.
void TestPendulumPicture::forcesAtRest()
{
    Canvas wykres1(160, 240);
    drawPendulum(wykres1, 0.0, 0.5);
    const QImage &image = wykres1.image();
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
    const QImage &image = wykres1.image();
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
    QCOMPARE(wykres1.image(), fresh.image());
}

// An arrow of no length is a single point: no head, nothing drawn.
void TestPendulumPicture::arrowWithoutLength()
{
    Canvas obraz(20, 20);
    obraz.setPenColor(colors::clRed);
    obraz.setBrushColor(colors::clRed);
    wektor(obraz, 10, 10, 10, 10);
    QCOMPARE(obraz.image(), Canvas(20, 20).image());
}

QTEST_MAIN(TestPendulumPicture)
#include "tst_pendulumpicture.moc"
