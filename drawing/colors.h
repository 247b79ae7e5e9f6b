#pragma once

#include <QRgb>

// Colours the pictures and windows use, as fixed RGB values.
namespace colors {
inline constexpr QRgb clBlack = 0xff000000;
inline constexpr QRgb clWhite = 0xffffffff;
inline constexpr QRgb clSilver = 0xffc0c0c0;
inline constexpr QRgb clRed = 0xffff0000;
inline constexpr QRgb clBlue = 0xff0000ff;
inline constexpr QRgb clMaroon = 0xff800000;
inline constexpr QRgb clBtnFace = 0xfff0f0f0;
inline constexpr QRgb clWindowText = 0xff000000;
} // namespace colors
