#include "mainwindow/measurementtable.h"

TextTable measurementTable(const ChartRuns &, char16_t)
{
    return {};
}

std::u16string plainText(const TextTable &)
{
    return {};
}
