#include "drawing/raster/thinline.h"

#include "drawing/raster/intdiv.h"

#include <cstdlib>

void drawThinLine(PixelTarget &target, Point from, Point to, Rgb color)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (dy == 0) {
        if (dx > 0)
            target.span(from.y(), from.x(), to.x(), color);
        else if (dx < 0)
            target.span(from.y(), to.x() + 1, from.x() + 1, color);
        return;
    }
    if (dx == 0) {
        const int step = dy > 0 ? 1 : -1;
        for (int y = from.y(); y != to.y(); y += step)
            target.plot(from.x(), y, color);
        return;
    }
    if (std::abs(dx) > std::abs(dy)) {
        const int step = dx > 0 ? 1 : -1;
        for (int i = 0; i != dx; i += step)
            target.plot(from.x() + i, from.y() + roundHalfDown(static_cast<long long>(i) * dy, dx), color);
    } else {
        const int step = dy > 0 ? 1 : -1;
        for (int i = 0; i != dy; i += step)
            target.plot(from.x() + roundHalfDown(static_cast<long long>(i) * dx, dy), from.y() + i, color);
    }
}
