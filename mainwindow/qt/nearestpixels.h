#pragma once

#include <QImage>
#include <QRect>

// A picture shown at a fractional scale, nearest neighbour: device pixel i of
// `deviceCount` shows source pixel floor((i + 1/2) * sourceCount / deviceCount),
// the one under its centre. One rule for the whole picture, so a partial repaint
// gives the same pixels as a full one.
inline int nearestSource(int device, int deviceCount, int sourceCount)
{
    return int((2LL * device + 1) * sourceCount / (2LL * deviceCount));
}

// The pixels `part` of `source` (32 bits a pixel) scaled to `size` by
// nearestSource, in the source's format.
QImage nearestPixels(const QImage &source, QSize size, const QRect &part);
