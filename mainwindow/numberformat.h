#pragma once

#include <string>

// Shortest general decimal form with at most 15 significant digits, no exponent,
// and the given decimal separator: 0.5, 15, 0.35, 3.05, 2.
std::u16string numberText(double value, char16_t decimalPoint);
