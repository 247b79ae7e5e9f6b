#pragma once

#include "run/chartruns.h"

#include <string>

// The traces as a table of numbers: a header row with units, then one row per
// tick, t [s] and each run's angle in degrees (empty where a run has no point),
// with a decimal comma.
// For a spreadsheet file: UTF-8 with a byte order mark, ';' between fields,
// CRLF line ends, so that Polish Excel and LibreOffice open it as it is.
std::string csvText(const ChartRuns &runs);
// For the clipboard: the same table, tab-separated, no byte order mark.
std::u16string clipboardText(const ChartRuns &runs);
