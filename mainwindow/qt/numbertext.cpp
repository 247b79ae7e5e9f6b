/*
 * Formats numbers by handing the default locale's decimal separator to the Qt-free formatter.
 */
#include "mainwindow/qt/numbertext.h"

#include "text/numberformat.h"

#include <QLocale>

char16_t localeDecimalPoint()
{
    return QLocale().decimalPoint().front().unicode();
}

QString numberText(double value)
{
    return QString::fromStdU16String(numberText(value, localeDecimalPoint()));
}
