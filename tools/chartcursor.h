#pragma once

#include "run/chartruns.h"

#include <optional>
#include <string>

// The cursor the "Pomiary" window puts over the chart: a vertical line at a
// time, read off every trace. Drawn by the shell over the chart's picture,
// never into it.
namespace chartcursor {

// The column of time t on the chart's time axis.
int xAt(double t);
// The time under x, in the chart's pixels (fractional on a scaled screen),
// clamped to the axis.
double timeAt(double x);
// The time after an arrow key: one tick left or right, clamped.
double step(double t, int ticks);

// "t = 1,278 s   czerwony: θ = 12,3456°   niebieski: θ = …"
std::u16string readout(const ChartRuns &runs, double t, char16_t decimalPoint);
// The two marks of two clicks: "Δt = t₂ − t₁ = 1,389 s"; empty without both.
std::u16string interval(std::optional<double> first, std::optional<double> second, char16_t decimalPoint);

} // namespace chartcursor
