#pragma once

#include <string>

// Shortest general decimal form with at most 15 significant digits, no exponent,
// and the given decimal separator: 0.5, 15, 0.35, 3.05, 2.
std::u16string numberText(double value, char16_t decimalPoint);

// Fixed-point form with exactly `decimals` digits after the separator, never
// "-0": 1,4208, 0,0556, -12,3456.
std::u16string fixedText(double value, int decimals, char16_t decimalPoint);
