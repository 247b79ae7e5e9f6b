#pragma once

#include "drawing/canvas.h"

#include <QString>

// Text drawn by the canvas at (3, 4) on a red brush in a white picture `width` x 30
// pixels, as the reference pictures of text (tests/data/text) are laid out.
inline Canvas textSample(const CanvasFont &font, const QString &text, int width)
{
    Canvas canvas(width, 30);
    canvas.setFont(font);
    canvas.setBrushColor(colors::clRed);
    canvas.textOut(3, 4, text.toStdU16String());
    return canvas;
}
