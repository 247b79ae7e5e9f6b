#include "drawing/pendulumpicture.h"

#include "drawing/canvas.h"
#include "drawing/rounding.h"
#include "drawing/wektor.h"

#include <cmath>
#include <string_view>

namespace {

// A label picture: the text on white, white made transparent so that only
// the glyph is copied.
void drawLabel(Canvas &obraz, int x, int y, int width, int height, const CanvasFont &font, std::u16string_view text)
{
    Canvas label(width, height);
    label.setFont(font);
    label.setBrushColor(colors::clWhite);
    label.textOut(0, 0, text);
    label.setTransparent(true);
    obraz.draw(x, y, label);
}

} // namespace

void drawPendulum(Canvas &wykres1, double kat, double length)
{
    const long double s = std::sin(static_cast<long double>(kat));
    const long double c = std::cos(static_cast<long double>(kat));
    const long double L = length;

    // Bob position: 100 pixels per metre from the pivot at (80, 20).
    const int xb = 80 - roundPixel(100 * (L * s));
    const int yb = roundPixel(100 * (L * c)) + 20;

    Canvas obraz(160, 240);
    obraz.rectangle(0, 0, 160, 240);

    static const CanvasFont symbolFont{u"Symbol", -12};
    static const CanvasFont arialBold{u"Arial", -12, true};
    drawLabel(obraz, 77 - roundPixel(15 * s), 43, 8, 12, symbolFont, u"q");
    drawLabel(obraz, xb - 12, yb + 25, 10, 14, arialBold, u"Q");
    drawLabel(obraz, roundPixel(40 * s * c + (xb - 15)), roundPixel(yb - 40 * (c * c)), 20, 14, arialBold, u"N");

    obraz.setPenColor(colors::clSilver);
    obraz.setBrushColor(colors::clSilver);
    obraz.rectangle(40, 10, 120, 20);
    obraz.moveTo(80, 20);
    obraz.lineTo(xb, yb);
    obraz.moveTo(80, 20);
    obraz.lineTo(80, 200);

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

    wykres1.draw(0, 0, obraz);
}
