#pragma once

// Simulated time after n ticks, accumulated the way the run cycle does it:
// each step of 1/18 s added in extended precision, the sum kept as a double.
inline double timeAfterTicks(int n)
{
    double t = 0;
    for (int i = 0; i < n; ++i)
        t = static_cast<double>(static_cast<long double>(t) + 1.0L / 18);
    return t;
}
