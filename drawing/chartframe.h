#pragma once

#include "drawing/colors.h"
#include "drawing/rounding.h"
#include "model/motionmodel.h"

#include <optional>

// The angle-time chart wykres2: its size, the plot's frame in it, how time and
// angle map to its pixels, the colour of each run's trace, and the look of
// the cursor the shells draw over it.
namespace chartframe {

inline constexpr int width = 400;
inline constexpr int height = 250;

// The plot's frame: its left and top edges, and the column and row just past it.
inline constexpr int left = 30;
inline constexpr int top = 20;
inline constexpr int right = 390;
inline constexpr int bottom = 200;

// Time runs right, 36 pixels per second from the frame's left edge; the
// angle up, 3 pixels per degree from the frame's middle row.
inline constexpr int pixelsPerSecond = 36;
inline constexpr int pixelsPerDegree = 3;
inline constexpr int zeroRow = (top + bottom) / 2;
inline constexpr double axisEnd = static_cast<double>(right - left) / pixelsPerSecond;  // [s]
inline constexpr int maxDegrees = (zeroRow - top) / pixelsPerDegree;

// The column of time t as a real coordinate, and the time of a column.
constexpr double columnAt(double t)
{
    return left + pixelsPerSecond * t;
}
constexpr double timeAtColumn(double x)
{
    return (x - left) / pixelsPerSecond;
}

// A trace's point: the nearest pixel, halves to even, the angle converted with
// the model's pi so that a trace starts at exactly 3 A pixels.
inline int traceColumn(double czas)
{
    return roundPixel(static_cast<long double>(czas) * pixelsPerSecond) + left;
}
inline int traceRow(double kat)
{
    return zeroRow - roundPixel(pixelsPerDegree * static_cast<long double>(kat) * 180 / piApprox);
}

// The first run of a cleared chart is red, the second blue; any other keeps
// the pen's colour.
constexpr std::optional<Rgb> runColour(int przebieg)
{
    if (przebieg == 1)
        return colors::clRed;
    if (przebieg == 2)
        return colors::clBlue;
    return std::nullopt;
}

// The cursor: a solid line down the chart's whole height, in
// colors::cursorLine; each mark over it dashed in colors::cursorMark,
// markDash rows drawn and markDash left out from the top row on.
inline constexpr int markDash = 3;
constexpr bool markCovers(int row)
{
    return row % (2 * markDash) < markDash;
}

} // namespace chartframe
