/*
 * Writes the runs on the chart as one text table, a time column followed by one angle column per
 * run. csvText and clipboardText share table() and differ in separator, line end and encoding.
 */
#include "mainwindow/chartexport.h"

#include "mainwindow/measurementtable.h"
#include "mainwindow/numberformat.h"
#include "mainwindow/utf8text.h"
#include "model/measurement.h"

#include <algorithm>

namespace {

constexpr int decimals = 4;

// Numbers are written with a decimal comma, so the separator must not be a comma.
std::u16string table(const ChartRuns &runs, char16_t separator, std::u16string_view lineEnd)
{
    std::u16string text = u"t [s]";
    std::size_t rows = 0;
    for (const ChartRun &run : runs.runs()) {
        text += separator;
        text += u"θ ";
        text += measurementtexts::traceName(run.colour);
        text += u" [°]";
        rows = std::max(rows, run.kat.size());
    }
    // The longest run sets the number of rows; a shorter one gets empty cells, which keeps later
    // columns in place.
    text += lineEnd;
    for (std::size_t n = 0; n < rows; ++n) {
        text += fixedText(static_cast<double>(n) * sampleStep, decimals, u',');
        for (const ChartRun &run : runs.runs()) {
            text += separator;
            if (n < run.kat.size())
                text += fixedText(toDegrees(run.kat[n]), decimals, u',');
        }
        text += lineEnd;
    }
    return text;
}

} // namespace

std::string csvText(const ChartRuns &runs)
{
    // The three leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding.
    return "\xef\xbb\xbf" + toUtf8(table(runs, u';', u"\r\n"));
}

std::u16string clipboardText(const ChartRuns &runs)
{
    return table(runs, u'\t', u"\n");
}
