/*
 * Formats a number with the decimal separator of the default QLocale.
 */
#include "numbertext.h"

#include "numberformat.h"

#include <QLocale>

QString numberText(double value)
{
    return QString::fromStdU16String(numberText(value, QLocale().decimalPoint().front().unicode()));
}
