#include "drawing/pendulumpicture.h"

#include "drawing/rounding.h"
#include "drawing/wektor.h"

#include <cmath>
#include <string_view>

namespace {

constexpr int pictureWidth = 160;
constexpr int pictureHeight = 240;

// A label picture: the text on white, white made transparent so that only
// the glyph is copied.
Canvas labelPicture(int width, int height, const CanvasFont &font, std::u16string_view text)
{
    Canvas label(width, height);
    label.setFont(font);
    label.setBrushColor(colors::clWhite);
    label.textOut(0, 0, text);
    label.setTransparent(true);
    return label;
}

// The label pictures never change: they are made once. They are symbols of the
// picture, the same in every language, so they are not in the text catalogue.
struct Labels {
    Canvas theta = labelPicture(8, 12, CanvasFont{u"Symbol", -12}, u"q");
    Canvas weight = labelPicture(10, 14, CanvasFont{u"Arial", -12, true}, u"Q");
    Canvas stringForce = labelPicture(20, 14, CanvasFont{u"Arial", -12, true}, u"N");
};

const Labels &labels()
{
    static const Labels made;
    return made;
}

// Where the pendulum hangs: sin and cos of the angle and the bob's pixel.
struct Pose {
    long double s, c;
    int xb, yb;
};

Pose poseAt(double kat, double length)
{
    const long double s = std::sin(static_cast<long double>(kat));
    const long double c = std::cos(static_cast<long double>(kat));
    const long double L = length;
    // Bob position: 100 pixels per metre from the pivot at (80, 20).
    return Pose{s, c, 80 - roundPixel(100 * (L * s)), roundPixel(100 * (L * c)) + 20};
}

enum class Parts { all, moving };

// The picture from a new canvas's state, in the order its parts overlap; with
// Parts::moving the frame, the bar and the vertical line are left out.
void drawScene(Canvas &obraz, const Pose &pose, Parts parts)
{
    const bool all = parts == Parts::all;
    const auto [s, c, xb, yb] = pose;
    obraz.resetState();
    if (all)
        obraz.rectangle(0, 0, pictureWidth, pictureHeight);

    obraz.draw(77 - roundPixel(15 * s), 43, labels().theta);
    obraz.draw(xb - 12, yb + 25, labels().weight);
    obraz.draw(roundPixel(40 * s * c + (xb - 15)), roundPixel(yb - 40 * (c * c)), labels().stringForce);

    obraz.setPenColor(colors::clSilver);
    obraz.setBrushColor(colors::clSilver);
    if (all)
        obraz.rectangle(40, 10, 120, 20);
    obraz.moveTo(80, 20);
    obraz.lineTo(xb, yb);
    if (all) {
        obraz.moveTo(80, 20);
        obraz.lineTo(80, 200);
    }

    // Angle arc of radius 40 round (81, 20), between the string and the vertical,
    // left out while the bob is within 8 pixels of the vertical.
    const int u = roundPixel(40 * s);
    const int v = roundPixel(40 * c);
    if (xb < 72)
        obraz.arc(41, -20, 121, 60, 80 - u, v + 20, 81, 60);
    else if (xb > 88)
        obraz.arc(41, -20, 121, 60, 81, 60, 80 - u, v + 20);

    // Q straight down; N along the string towards the pivot, its length the
    // component of Q along the string (50 cos kat).
    obraz.setPenColor(colors::clRed);
    obraz.setBrushColor(colors::clRed);
    wektor(obraz, xb + 1, yb, xb + 1, yb + 50);
    wektor(obraz, xb, yb, xb + 50 * s * c, yb - 50 * (c * c));

    obraz.ellipse(xb - 7, yb - 8, xb + 9, yb + 8);
}

} // namespace

void drawPendulum(Canvas &wykres1, double kat, double length)
{
    Canvas obraz(pictureWidth, pictureHeight);
    drawScene(obraz, poseAt(kat, length), Parts::all);
    wykres1.draw(0, 0, obraz);
}

// Nothing is drawn yet: the first drawing fills the whole picture.
PendulumPicture::PendulumPicture()
    : m_canvas(pictureWidth, pictureHeight)
    , m_moving(0, 0, pictureWidth, pictureHeight)
{
}

// Outside the moving parts of the old and the new pose every pixel is written
// by the same calls in both, so only their box needs drawing again.
void PendulumPicture::draw(double kat, double length)
{
    const Pose pose = poseAt(kat, length);
    m_canvas.setMeasuring(true);
    drawScene(m_canvas, pose, Parts::moving);
    m_canvas.setMeasuring(false);
    const Rect moving = m_canvas.takeMeasuredArea();

    m_canvas.setClip(m_moving | moving);
    drawScene(m_canvas, pose, Parts::all);
    m_canvas.resetClip();
    m_moving = moving;
}
