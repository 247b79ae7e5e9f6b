#pragma once

#include "pixeltarget.h"

#include <QPoint>

// Line of a pen `width` pixels wide (2 in this program): a width x width block
// up and left of each end point (x - width/2 ...), joined by the body of the
// segment; the end pixel is not left out.
void drawWideLine(PixelTarget &target, QPoint from, QPoint to, int width, QRgb color);
