#pragma once

#include <bit>
#include <cstdint>

// A pixel, packed as its shell shows a picture without converting it:
// 0xAARRGGBB on the desktop (a 32-bit RGB image), bytes R, G, B, A in memory
// in the web build (a canvas's image data, 0xAABBGGRR on little-endian
// WebAssembly). The build chooses by OSCILORA_CANVAS_BYTE_ORDER (0 or 1).
using Rgb = std::uint32_t;

namespace rgb {
inline constexpr bool canvasByteOrder = OSCILORA_CANVAS_BYTE_ORDER;
static_assert(!canvasByteOrder || std::endian::native == std::endian::little,
              "the canvas's byte order is packed for a little-endian machine");

inline constexpr int redShift = canvasByteOrder ? 0 : 16;
inline constexpr int greenShift = 8;
inline constexpr int blueShift = canvasByteOrder ? 16 : 0;
inline constexpr int alphaShift = 24;

// An opaque colour.
constexpr Rgb opaque(unsigned red, unsigned green, unsigned blue)
{
    return Rgb{0xff} << alphaShift | Rgb{red & 0xff} << redShift | Rgb{green & 0xff} << greenShift
           | Rgb{blue & 0xff} << blueShift;
}

constexpr unsigned red(Rgb pixel) { return pixel >> redShift & 0xff; }
constexpr unsigned green(Rgb pixel) { return pixel >> greenShift & 0xff; }
constexpr unsigned blue(Rgb pixel) { return pixel >> blueShift & 0xff; }
constexpr unsigned alpha(Rgb pixel) { return pixel >> alphaShift & 0xff; }

// The colour as 0xAARRGGBB whatever the packing, for comparing and naming.
constexpr std::uint32_t argb(Rgb pixel)
{
    return alpha(pixel) << 24 | red(pixel) << 16 | green(pixel) << 8 | blue(pixel);
}
} // namespace rgb
