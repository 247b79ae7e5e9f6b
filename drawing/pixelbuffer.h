/*
 * Keeps a picture's size with its pixels in one vector; in a picture 160 wide, pixel (3, 2) is
 * element 2 * 160 + 3 = 323.
 */
#pragma once

#include "drawing/rgb.h"

#include <cstddef>
#include <vector>

// Pixels of a picture, row after row with no padding.
class PixelBuffer {
public:
    PixelBuffer(int width, int height, Rgb color);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int bytesPerLine() const { return m_width * static_cast<int>(sizeof(Rgb)); }

    Rgb pixel(int x, int y) const { return m_pixels[index(x, y)]; }
    const Rgb *bits() const { return m_pixels.data(); }
    Rgb *bits() { return m_pixels.data(); }

    void fill(Rgb color);

    friend bool operator==(const PixelBuffer &, const PixelBuffer &) = default;

private:
    // Nothing checks the range: x must be in 0..width-1 and y in 0..height-1.
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};
