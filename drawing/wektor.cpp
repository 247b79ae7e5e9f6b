#include "drawing/wektor.h"

#include "drawing/canvas.h"
#include "drawing/rounding.h"

#include <array>
#include <cmath>

void wektor(Canvas &obraz, long double xpocz, long double ypocz, long double xkonca, long double ykonca)
{
    // d: the shaft, b: the base of the head, h: half the width of the head.
    const long double dx = xkonca - xpocz;
    const long double dy = ykonca - ypocz;
    const long double len = std::sqrt(dx * dx + dy * dy);
    const long double bx = xkonca - 0.2L * dx;
    const long double by = ykonca - 0.2L * dy;
    const long double h = 3;

    obraz.setPenWidth(1);
    obraz.moveTo(roundPixel(xpocz), roundPixel(ypocz));
    obraz.lineTo(roundPixel(xkonca), roundPixel(ykonca));

    // An arrow of no length has no direction to point its head in.
    if (len == 0)
        return;
    const std::array<Point, 3> head{
        Point(roundPixel(xkonca), roundPixel(ykonca)),
        Point(roundPixel(bx - h * dy / len), roundPixel(by + h * dx / len)),
        Point(roundPixel(bx + h * dy / len), roundPixel(by - h * dx / len)),
    };
    obraz.polygon(head);
}
