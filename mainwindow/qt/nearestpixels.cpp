/*
 * Copies one part of a scaled picture, looking up by nearestSource which source pixel each device
 * pixel shows; both lines are read as QRgb.
 */
#include "mainwindow/qt/nearestpixels.h"

#include <vector>

QImage nearestPixels(const QImage &source, QSize size, const QRect &part)
{
    QImage scaled(part.size(), source.format());
    std::vector<int> columns(size_t(part.width()));
    // Looked up once, since the columns are the same in every row.
    for (int x = 0; x < part.width(); ++x)
        columns[size_t(x)] = nearestSource(part.left() + x, size.width(), source.width());
    for (int y = 0; y < part.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(
            source.constScanLine(nearestSource(part.top() + y, size.height(), source.height())));
        auto *to = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            to[x] = from[columns[size_t(x)]];
    }
    return scaled;
}
