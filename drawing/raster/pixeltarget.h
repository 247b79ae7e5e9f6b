#pragma once

#include <QImage>

#include <algorithm>
#include <cstring>

// Direct, clipped access to the pixels of an RGB32 image for the rasterisers.
class PixelTarget {
public:
    explicit PixelTarget(QImage &image)
        : m_bits(reinterpret_cast<QRgb *>(image.bits()))
        , m_stride(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)))
        , m_width(image.width())
        , m_height(image.height())
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }

    void plot(int x, int y, QRgb color)
    {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(m_width)
            && static_cast<unsigned>(y) < static_cast<unsigned>(m_height))
            m_bits[y * m_stride + x] = color;
    }

    // Pixels x0 <= x < x1 of row y.
    void span(int y, int x0, int x1, QRgb color)
    {
        if (static_cast<unsigned>(y) >= static_cast<unsigned>(m_height))
            return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, m_width);
        if (x0 < x1)
            std::fill(m_bits + y * m_stride + x0, m_bits + y * m_stride + x1, color);
    }

    // Pixels x0 <= x < x1, y0 <= y < y1: the first row is filled, the others are
    // copies of it (a block copy is much faster than filling pixel by pixel).
    void fillRect(int x0, int y0, int x1, int y1, QRgb color)
    {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, m_width);
        y0 = std::max(y0, 0);
        y1 = std::min(y1, m_height);
        if (x0 >= x1 || y0 >= y1)
            return;
        const QRgb *first = m_bits + y0 * m_stride + x0;
        std::fill(m_bits + y0 * m_stride + x0, m_bits + y0 * m_stride + x1, color);
        for (int y = y0 + 1; y < y1; ++y)
            std::memcpy(m_bits + y * m_stride + x0, first, static_cast<std::size_t>(x1 - x0) * sizeof(QRgb));
    }

private:
    QRgb *m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
};
