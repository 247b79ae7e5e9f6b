#pragma once

#include "drawing/geometry.h"
#include "drawing/raster/pixeltarget.h"

#include <span>

// Interior of a closed polygon, alternate (even-odd) rule, pixel centres at integer
// coordinates: an edge covers the rows ymin <= y < ymax, and between a pair of
// crossings x_left, x_right a row gets ceil(x_left) <= x < ceil(x_right).
void fillPolygon(PixelTarget &target, std::span<const Point> points, Rgb color);
