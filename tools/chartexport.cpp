#include "tools/chartexport.h"

#include "model/measurement.h"
#include "settings/settingtexts.h"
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
    for (std::size_t stretch = 1; stretch < run.stretchCount(); ++stretch)
        if (run.stretchBegin(stretch) == n)
            return settingtexts::changed(run.stretchSettings(stretch - 1), run.stretchSettings(stretch), u',');
    return {};
}

std::u16string table(const ChartRuns &runs, char16_t separator, std::u16string_view lineEnd)
{
    std::u16string text = u"t [s]";
    std::size_t rows = 0;
    for (const ChartRun &run : runs.runs()) {
        text += separator;
        text += u"θ ";
        text += measurementtexts::traceName(run.colour);
        text += u" [°]";
        if (!run.changes.empty()) {
            text += separator;
            text += u"zmiana ustawień ";
            text += measurementtexts::traceName(run.colour);
        }
        rows = std::max(rows, run.kat.size());
    }
    text += lineEnd;
    for (std::size_t n = 0; n < rows; ++n) {
        text += fixedText(static_cast<double>(n) * timeStep, decimals, u',');
        for (const ChartRun &run : runs.runs()) {
            text += separator;
            if (n < run.kat.size())
                text += fixedText(toDegrees(run.kat[n]), decimals, u',');
            if (!run.changes.empty()) {
                text += separator;
                text += changeAt(run, n);
            }
        }
        text += lineEnd;
    }
    return text;
}

} // namespace

std::string csvText(const ChartRuns &runs)
{
    return "\xef\xbb\xbf" + toUtf8(table(runs, u';', u"\r\n"));
}

std::u16string clipboardText(const ChartRuns &runs)
{
    return table(runs, u'\t', u"\n");
}
