/*
 * Wraps a canvas's pixels in a QImage through its read-only constructor, with explicit row length.
 */
#include "drawing/qt/canvasimage.h"

QImage canvasImage(const Canvas &canvas)
{
    const PixelBuffer &pixels = canvas.pixels();
    return QImage(reinterpret_cast<const uchar *>(pixels.bits()), pixels.width(), pixels.height(),
                  pixels.bytesPerLine(), QImage::Format_RGB32);
}
