#pragma once

#include <QString>

// Shortest general decimal form with at most 15 significant digits, no exponent,
// and the locale's decimal separator: 0.5, 15, 0.35, 3.05, 2.
QString numberText(double value);

// The decimal separator of the user's locale, for the Qt-free number texts.
char16_t localeDecimalPoint();
