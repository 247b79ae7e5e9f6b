/*
 * Sizes and fills a picture's pixel storage; a negative width or height becomes 0, leaving no
 * pixels.
 */
#include "drawing/pixelbuffer.h"

#include <algorithm>

PixelBuffer::PixelBuffer(int width, int height, Rgb color)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
    , m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), color)
{
}

void PixelBuffer::fill(Rgb color)
{
    std::fill(m_pixels.begin(), m_pixels.end(), color);
}
