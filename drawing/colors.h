#pragma once

#include "drawing/pixelbuffer.h"

// Colours the pictures and windows use, as fixed RGB values.
namespace colors {
inline constexpr Rgb clBlack = 0xff000000;
inline constexpr Rgb clWhite = 0xffffffff;
inline constexpr Rgb clSilver = 0xffc0c0c0;
inline constexpr Rgb clRed = 0xffff0000;
inline constexpr Rgb clBlue = 0xff0000ff;
inline constexpr Rgb clMaroon = 0xff800000;
inline constexpr Rgb clBtnFace = 0xfff0f0f0;
inline constexpr Rgb clWindowText = 0xff000000;
} // namespace colors
