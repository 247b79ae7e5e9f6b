/*
 * Fills a polygon row by row: the columns where its edges cross a row are collected, sorted and
 * joined in pairs by spans, which the target clips at the left and right.
 */
#include "drawing/raster/polygonfill.h"

#include "drawing/raster/intdiv.h"

#include <algorithm>
#include <vector>

void fillPolygon(PixelTarget &target, std::span<const Point> points, Rgb color)
{
    const auto n = points.size();
    if (n < 3)
        return;
    const auto [lowest, highest] = std::minmax_element(points.begin(), points.end(),
        [](Point a, Point b) { return a.y() < b.y(); });
    const int yFirst = std::max(lowest->y(), target.clipTop());
    const int yEnd = std::min(highest->y(), target.clipBottom());

    std::vector<int> crossings;
    crossings.reserve(n);
    for (int y = yFirst; y < yEnd; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < n; ++i) {
            Point a = points[i];
            Point b = points[(i + 1) % n];
            if (a.y() > b.y())
                std::swap(a, b);
            // Leaving out the lower end counts a vertex where the outline runs on downwards once,
            // not twice, and skips level edges, whose height would make the division below one by
            // zero.
            if (y < a.y() || y >= b.y())
                continue;
            const long long num = static_cast<long long>(a.x()) * (b.y() - a.y())
                + static_cast<long long>(y - a.y()) * (b.x() - a.x());
            // The edge from (0, 0) to (3, 2) crosses row 1 at 3 / 2, which rounds up to column 2.
            crossings.push_back(ceilDiv(num, b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            target.span(y, crossings[i], crossings[i + 1], color);
    }
}
