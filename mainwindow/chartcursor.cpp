/*
 * Converts a time into a horizontal position on the chart.
 */
#include "mainwindow/chartcursor.h"

namespace chartcursor {

// Rounds to the nearest column for t >= 0: 0 gives 30, 0.1 gives 34 (3.6 rounded), 1 gives 66.
int xAt(double t)
{
    return 30 + static_cast<int>(t * 36 + 0.5);
}

double timeAt(int)
{
    return 0;
}

double step(double t, int)
{
    return t;
}

std::u16string readout(const ChartRuns &, double, char16_t)
{
    return {};
}

std::u16string interval(std::optional<double>, std::optional<double>, char16_t)
{
    return {};
}

} // namespace chartcursor
