/*
 * Writes the runs as one grid of text, a header line and then a row per time step, from which both
 * exports are made. Row n stands for n * timeStep in every run, so the runs share a single time
 * column. The exports differ in field separator, line end and encoding, while the decimal sign
 * comes from the catalogue for both.
 */
#include "tools/chartexport.h"

#include "model/measurement.h"
#include "settings/settingtexts.h"
#include "text/catalogue.h"
#include "text/numberformat.h"
#include "text/utf8text.h"
#include "tools/measurementtable.h"

#include <algorithm>

namespace {

constexpr int decimals = 4;

// A run whose settings changed as it went has a column more, after its
// angles: at the row of each change, the settings shown anew.
std::u16string changeAt(const ChartRun &run, std::size_t n)
{
    // Stretch 0 opens the run and is no change, so the search starts at 1 and compares with the
    // stretch before.
    for (std::size_t stretch = 1; stretch < run.stretchCount(); ++stretch)
        if (run.stretchBegin(stretch) == n)
            return settingtexts::changed(run.stretchSettings(stretch - 1), run.stretchSettings(stretch),
                                         catalogue().decimalSeparator);
    return {};
}

std::u16string table(const ChartRuns &runs, char16_t separator, std::u16string_view lineEnd)
{
    const char16_t decimalSeparator = catalogue().decimalSeparator;
    std::u16string sheet(text(TextKey::CsvTime));
    std::size_t rows = 0;
    for (const ChartRun &run : runs.runs()) {
        sheet += separator;
        sheet += filledText(TextKey::CsvAngle, {measurementtexts::traceName(run.colour)});
        // The rows below repeat this test; if the two differed, fields would shift against their
        // headers.
        if (!run.changes.empty()) {
            sheet += separator;
            sheet += filledText(TextKey::CsvChange, {measurementtexts::traceName(run.colour)});
        }
        rows = std::max(rows, run.kat.size());
    }
    sheet += lineEnd;
    for (std::size_t n = 0; n < rows; ++n) {
        sheet += fixedText(static_cast<double>(n) * timeStep, decimals, decimalSeparator);
        for (const ChartRun &run : runs.runs()) {
            // Written before the length test, so a run that has ended still fills its place with
            // an empty field.
            sheet += separator;
            if (n < run.kat.size())
                sheet += fixedText(toDegrees(run.kat[n]), decimals, decimalSeparator);
            if (!run.changes.empty()) {
                sheet += separator;
                sheet += changeAt(run, n);
            }
        }
        sheet += lineEnd;
    }
    return sheet;
}

} // namespace

std::string csvText(const ChartRuns &runs)
{
    // Spreadsheets that read a decimal comma split a line at semicolons.
    const char16_t fieldSeparator = catalogue().decimalSeparator == u',' ? u';' : u',';
    // The three leading bytes are U+FEFF in UTF-8, the byte order mark.
    return "\xef\xbb\xbf" + toUtf8(table(runs, fieldSeparator, u"\r\n"));
}

std::u16string clipboardText(const ChartRuns &runs)
{
    return table(runs, u'\t', u"\n");
}
