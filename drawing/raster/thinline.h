#pragma once

#include "drawing/geometry.h"
#include "drawing/raster/pixeltarget.h"

// One-pixel line from `from` towards `to`: the start pixel is drawn, the end pixel
// is not. Steps along the major axis (y on exact diagonals); each step takes the
// nearest minor coordinate, an exact half going to the smaller one.
void drawThinLine(PixelTarget &target, Point from, Point to, Rgb color);
