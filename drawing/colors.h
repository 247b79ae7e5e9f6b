#pragma once

#include "drawing/rgb.h"

// Colours the pictures and windows use, as fixed RGB values packed as the
// pictures' pixels.
namespace colors {
inline constexpr Rgb clBlack = rgb::opaque(0x00, 0x00, 0x00);
inline constexpr Rgb clWhite = rgb::opaque(0xff, 0xff, 0xff);
inline constexpr Rgb clSilver = rgb::opaque(0xc0, 0xc0, 0xc0);
inline constexpr Rgb clRed = rgb::opaque(0xff, 0x00, 0x00);
inline constexpr Rgb clBlue = rgb::opaque(0x00, 0x00, 0xff);
inline constexpr Rgb clMaroon = rgb::opaque(0x80, 0x00, 0x00);
inline constexpr Rgb clBtnFace = rgb::opaque(0xf0, 0xf0, 0xf0);
inline constexpr Rgb clWindowText = rgb::opaque(0x00, 0x00, 0x00);
// The chart's cursor and its marks, in colours the chart lacks, seen on its
// white, its grey and its black alike.
inline constexpr Rgb cursorLine = rgb::opaque(0x00, 0x80, 0x00);
inline constexpr Rgb cursorMark = rgb::opaque(0x00, 0x50, 0xa0);
} // namespace colors
