/*
 * Draws a wide line as two square end blocks and a body between them, a rectangle for level and
 * upright lines and a filled four-cornered polygon for slanted ones.
 */
#include "drawing/raster/wideline.h"

#include "drawing/raster/polygonfill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

void endBlock(PixelTarget &target, Point p, int width, Rgb color)
{
    const int x0 = p.x() - width / 2;
    const int y0 = p.y() - width / 2;
    target.fillRect(x0, y0, x0 + width, y0 + width, color);
}

// The body of a slanted segment: a parallelogram whose sides are the segment
// moved across it by about half the width on either side (the wider half goes
// up or right of the direction of drawing).
void slantedBody(PixelTarget &target, Point from, Point to, int width, Rgb color)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // Never zero, because drawWideLine sends only segments with both dx and dy non-zero here.
    const double length = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
    const double widthX = width * std::abs(dy) / length;
    const double widthY = width * std::abs(dx) / length;

    // The extra 1 in the second point gives the odd pixel to one side: width 3 along (3, 4) has
    // widthX 2.4 and widthY 1.8, so narrow is (1, 1) and wide (2, 1).
    Point narrow(roundHalfUp(widthX / 2), roundHalfUp(widthY / 2));
    Point wide(roundHalfUp((widthX + 1) / 2), roundHalfUp((widthY + 1) / 2));
    // The sign changes keep both offsets pointing across the segment, and the swap for upward
    // lines keeps the wider half on the right, whichever end is drawn first.
    if (dx < 0) {
        wide = Point(wide.x(), -wide.y());
        narrow = Point(narrow.x(), -narrow.y());
    }
    if (dy < 0) {
        std::swap(narrow, wide);
        wide = Point(-wide.x(), wide.y());
        narrow = Point(-narrow.x(), narrow.y());
    }
    const std::array<Point, 4> corners{
        Point(from.x() - narrow.x(), from.y() + narrow.y()),
        Point(from.x() + wide.x(), from.y() - wide.y()),
        Point(to.x() + wide.x(), to.y() - wide.y()),
        Point(to.x() - narrow.x(), to.y() + narrow.y()),
    };
    fillPolygon(target, corners, color);
}

} // namespace

void drawWideLine(PixelTarget &target, Point from, Point to, int width, Rgb color)
{
    endBlock(target, from, width, color);
    endBlock(target, to, width, color);
    // The body stops short of the larger x, where the end block takes over: from x 5 to 9 at width
    // 2 it fills 5 to 8, the block 8 and 9. Equal ends also come here and leave just the block.
    if (from.y() == to.y()) {
        const int y0 = from.y() - width / 2;
        target.fillRect(std::min(from.x(), to.x()), y0, std::max(from.x(), to.x()), y0 + width, color);
    } else if (from.x() == to.x()) {
        const int x0 = from.x() - width / 2;
        target.fillRect(x0, std::min(from.y(), to.y()), x0 + width, std::max(from.y(), to.y()), color);
    } else {
        slantedBody(target, from, to, width, color);
    }
}
