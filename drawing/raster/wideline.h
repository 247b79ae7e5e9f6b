#pragma once

#include "drawing/geometry.h"
#include "drawing/raster/pixeltarget.h"

// Line of a pen `width` pixels wide (2 in this program): a width x width block
// up and left of each end point (x - width/2 ...), joined by the body of the
// segment; the end pixel is not left out.
void drawWideLine(PixelTarget &target, Point from, Point to, int width, Rgb color);
