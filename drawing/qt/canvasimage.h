#pragma once

#include "drawing/canvas.h"

#include <QImage>
#include <QRect>

// The canvas's pixels as a 32-bit RGB image that shares them, without a copy:
// valid while the canvas lives, and a copy is made only if the image is written.
QImage canvasImage(const Canvas &canvas);
// A temporary canvas would leave the image pointing at freed pixels.
QImage canvasImage(const Canvas &&canvas) = delete;

inline QRect toQRect(const Rect &rect)
{
    return rect.isEmpty() ? QRect() : QRect(rect.x(), rect.y(), rect.width(), rect.height());
}
