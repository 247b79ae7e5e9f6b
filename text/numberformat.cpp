#include "text/numberformat.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <locale.h>

namespace {

// printf's %.*f in the "C" locale, whatever the process locale says, so that
// the callers see a point.
std::u16string pointText(double value, int decimals)
{
    static const locale_t cNumbers = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const locale_t processLocale = uselocale(cNumbers);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    uselocale(processLocale);
    return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
}

// The wanted separator goes in last; a zero has no sign.
std::u16string withSeparator(std::u16string text, char16_t decimalPoint)
{
    if (text.starts_with(u'-') && text.find_first_not_of(u"0.", 1) == std::u16string::npos)
        text.erase(0, 1);
    std::replace(text.begin(), text.end(), u'.', decimalPoint);
    return text;
}

} // namespace

std::u16string numberText(double value, char16_t decimalPoint)
{
    constexpr int significantDigits = 15;
    const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, significantDigits - 1 - magnitude);
    std::u16string text = pointText(value, decimals);
    if (text.find(u'.') != std::u16string::npos) {
        while (text.ends_with(u'0'))
            text.pop_back();
        if (text.ends_with(u'.'))
            text.pop_back();
    }
    return withSeparator(std::move(text), decimalPoint);
}

std::u16string fixedText(double value, int decimals, char16_t decimalPoint)
{
    // Tables format many numbers while a run goes: round with integers where
    // that gives what printf gives, which is everywhere but near a tie.
    constexpr double powersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    constexpr double exactEnough = 1 << 30;  // the product is off by under 2^-23
    if (decimals >= 0 && decimals < static_cast<int>(std::size(powersOfTen))) {
        const double scaled = std::abs(value) * powersOfTen[decimals];
        const double whole = std::floor(scaled);
        if (scaled < exactEnough && std::abs(scaled - whole - 0.5) > 1e-6) {
            const auto units = static_cast<long long>(whole) + (scaled - whole > 0.5);
            const auto unit = static_cast<long long>(powersOfTen[decimals]);
            std::string digits = std::to_string(units % unit);
            std::string text = units < 0 || value >= 0 || units == 0 ? "" : "-";
            text += std::to_string(units / unit);
            if (decimals > 0)
                text += '.' + std::string(static_cast<std::size_t>(decimals) - digits.size(), '0') + digits;
            return withSeparator(std::u16string(text.begin(), text.end()), decimalPoint);
        }
    }
    return withSeparator(pointText(value, decimals), decimalPoint);
}
