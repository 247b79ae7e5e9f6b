#include "mainwindow/numberformat.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>

std::u16string numberText(double value, char16_t decimalPoint)
{
    constexpr int significantDigits = 15;
    const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, significantDigits - 1 - magnitude);

    // Formatted in the "C" locale, whatever the process locale says, so the
    // trimming below sees a point; the wanted separator goes in last.
    static const locale_t cNumbers = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const locale_t processLocale = uselocale(cNumbers);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    uselocale(processLocale);

    std::u16string text(buffer, buffer + std::char_traits<char>::length(buffer));
    if (text.find(u'.') != std::u16string::npos) {
        while (text.ends_with(u'0'))
            text.pop_back();
        if (text.ends_with(u'.'))
            text.pop_back();
    }
    if (text == u"-0")
        text.erase(0, 1);
    std::replace(text.begin(), text.end(), u'.', decimalPoint);
    return text;
}
