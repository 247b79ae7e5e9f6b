#include "numbertext.h"

#include <QLocale>

#include <clocale>
#include <cmath>
#include <cstdio>

QString numberText(double value)
{
    constexpr int significantDigits = 15;
    const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, significantDigits - 1 - magnitude);

    // Formatted in the "C" locale, whatever the process locale says, so the
    // trimming below sees a point; the user's separator goes in last.
    static const locale_t cNumbers = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const locale_t processLocale = uselocale(cNumbers);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    uselocale(processLocale);

    QString text = QString::fromLatin1(buffer);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == u"-0")
        text = QStringLiteral("0");
    return text.replace(u'.', QLocale().decimalPoint());
}
