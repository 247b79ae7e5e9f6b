#include "mainwindow/chartexport.h"

std::string csvText(const ChartRuns &)
{
    return {};
}

std::u16string clipboardText(const ChartRuns &)
{
    return {};
}
