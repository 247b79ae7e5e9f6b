#pragma once

#include "pixeltarget.h"

#include <QPoint>

// One-pixel line from `from` towards `to`: the start pixel is drawn, the end pixel
// is not. Steps along the major axis (y on exact diagonals); each step takes the
// nearest minor coordinate, an exact half going to the smaller one.
void drawThinLine(PixelTarget &target, QPoint from, QPoint to, QRgb color);
