#pragma once

#include "drawing/geometry.h"
#include "drawing/pixelbuffer.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

// Direct access to the pixels of a picture for the rasterisers, clipped to a
// rectangle inside it. The bounding box of the pixels written is added to
// `written` when the target goes out of scope.
class PixelTarget {
public:
    PixelTarget(PixelBuffer &pixels, const Rect &clip, Rect &written)
        : m_bits(pixels.bits())
        , m_stride(pixels.width())
        , m_clipLeft(clip.x())
        , m_clipTop(clip.y())
        , m_clipRight(clip.x() + clip.width())
        , m_clipBottom(clip.y() + clip.height())
        , m_written(written)
    {
    }
    ~PixelTarget()
    {
        if (m_left <= m_right)
            m_written |= Rect(m_left, m_top, m_right - m_left + 1, m_bottom - m_top + 1);
    }
    PixelTarget(const PixelTarget &) = delete;
    PixelTarget &operator=(const PixelTarget &) = delete;

    // The rows the clip lets through: clipTop() <= y < clipBottom().
    int clipTop() const { return m_clipTop; }
    int clipBottom() const { return m_clipBottom; }

    void plot(int x, int y, Rgb color)
    {
        if (static_cast<unsigned>(x - m_clipLeft) < static_cast<unsigned>(m_clipRight - m_clipLeft)
            && static_cast<unsigned>(y - m_clipTop) < static_cast<unsigned>(m_clipBottom - m_clipTop)) {
            m_bits[y * m_stride + x] = color;
            wrote(x, y, x, y);
        }
    }

    // Pixels x0 <= x < x1 of row y.
    void span(int y, int x0, int x1, Rgb color)
    {
        if (y < m_clipTop || y >= m_clipBottom)
            return;
        x0 = std::max(x0, m_clipLeft);
        x1 = std::min(x1, m_clipRight);
        if (x0 < x1) {
            std::fill(m_bits + y * m_stride + x0, m_bits + y * m_stride + x1, color);
            wrote(x0, y, x1 - 1, y);
        }
    }

    // Pixels y0 <= y < y1 of column x.
    void column(int x, int y0, int y1, Rgb color)
    {
        if (x < m_clipLeft || x >= m_clipRight)
            return;
        y0 = std::max(y0, m_clipTop);
        y1 = std::min(y1, m_clipBottom);
        if (y0 < y1) {
            for (Rgb *pixel = m_bits + y0 * m_stride + x; pixel != m_bits + y1 * m_stride + x; pixel += m_stride)
                *pixel = color;
            wrote(x, y0, x, y1 - 1);
        }
    }

    // Pixels x0 <= x < x1, y0 <= y < y1: the first row is filled, the others are
    // copies of it (a block copy is much faster than filling pixel by pixel).
    void fillRect(int x0, int y0, int x1, int y1, Rgb color)
    {
        x0 = std::max(x0, m_clipLeft);
        x1 = std::min(x1, m_clipRight);
        y0 = std::max(y0, m_clipTop);
        y1 = std::min(y1, m_clipBottom);
        if (x0 >= x1 || y0 >= y1)
            return;
        const Rgb *first = m_bits + y0 * m_stride + x0;
        std::fill(m_bits + y0 * m_stride + x0, m_bits + y0 * m_stride + x1, color);
        for (int y = y0 + 1; y < y1; ++y)
            std::memcpy(m_bits + y * m_stride + x0, first, static_cast<std::size_t>(x1 - x0) * sizeof(Rgb));
        wrote(x0, y0, x1 - 1, y1 - 1);
    }

private:
    void wrote(int left, int top, int right, int bottom)
    {
        m_left = std::min(m_left, left);
        m_top = std::min(m_top, top);
        m_right = std::max(m_right, right);
        m_bottom = std::max(m_bottom, bottom);
    }

    Rgb *m_bits;
    std::ptrdiff_t m_stride;
    int m_clipLeft, m_clipTop, m_clipRight, m_clipBottom;
    Rect &m_written;
    int m_left = INT_MAX, m_top = INT_MAX, m_right = INT_MIN, m_bottom = INT_MIN;
};
