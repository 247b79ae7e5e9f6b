/*
 * Draws a line by the simplest route its direction allows: one pixel for a step to a neighbour, a
 * span or column for a level or upright line, otherwise one plotted pixel per step of the longer
 * axis.
 */
#include "drawing/raster/thinline.h"

#include "drawing/raster/intdiv.h"

#include <cstdlib>

void drawThinLine(PixelTarget &target, Point from, Point to, Rgb color)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // A step to a neighbouring pixel, as along an ellipse, is the pixel it leaves.
    if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
        if (dx != 0 || dy != 0)
            target.plot(from.x(), from.y(), color);
        return;
    }
    // Leftwards both bounds move up by one to keep the start and drop the end: from x 5 to 2 fills
    // 3, 4 and 5.
    if (dy == 0) {
        if (dx > 0)
            target.span(from.y(), from.x(), to.x(), color);
        else if (dx < 0)
            target.span(from.y(), to.x() + 1, from.x() + 1, color);
        return;
    }
    if (dx == 0) {
        if (dy > 0)
            target.column(from.x(), from.y(), to.y(), color);
        else
            target.column(from.x(), to.y() + 1, from.y() + 1, color);
        return;
    }
    if (std::abs(dx) > std::abs(dy)) {
        const int step = dx > 0 ? 1 : -1;
        // From (0, 0) to (4, 2) the rows are 0, 0, 1, 1, as the halves at i = 1 and 3 round down.
        for (int i = 0; i != dx; i += step)
            target.plot(from.x() + i, from.y() + roundHalfDown(static_cast<long long>(i) * dy, dx), color);
    } else {
        const int step = dy > 0 ? 1 : -1;
        for (int i = 0; i != dy; i += step)
            target.plot(from.x() + roundHalfDown(static_cast<long long>(i) * dx, dy), from.y() + i, color);
    }
}
