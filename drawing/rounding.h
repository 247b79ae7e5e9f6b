#pragma once

#include <cmath>

// Real coordinate to pixel: nearest integer, halves to even (the default FPU rounding).
inline int roundPixel(long double value)
{
    return static_cast<int>(std::lrint(value));
}
