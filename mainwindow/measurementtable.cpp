/*
 * Builds the table of measurements for the runs on the chart and lays it out as plain text.
 * measurementTable first gathers a Column for each run, with its measured and model values, then
 * lets every entry of rowMakers produce one row across those columns. Cells carries the decimal
 * separator and the number formats to the entries. plainText works on the finished TextTable alone
 * and needs no runs.
 */
#include "mainwindow/measurementtable.h"

#include "drawing/colors.h"
#include "mainwindow/numberformat.h"
#include "mainwindow/valuelabels.h"
#include "mainwindow/windowtext.h"
#include "model/measurement.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands in a cell whose value does not exist, so that no cell is left blank.
constexpr std::u16string_view none = u"—";

// Holds the run by reference: the ChartRuns it comes from must outlive the Column. Measured and
// model values are computed once here and then shared by all rows.
struct Column {
    const ChartRun &run;
    MeasuredValues measured;
    ModelValues model;
};

class Cells {
public:
    explicit Cells(char16_t decimalPoint)
        : m_decimalPoint(decimalPoint)
    {
    }

    // An empty optional gives the dash, so callers pass on a value that may be absent without
    // checking it.
    std::u16string number(std::optional<double> value, int decimals) const
    {
        return value ? fixedText(*value, decimals, m_decimalPoint) : std::u16string(none);
    }

    // Lists the peaks in their given order as sizes without sign, since swings to either side
    // count alike: 10° and -8.5° read "10,00; 8,50" with a decimal comma. The semicolon keeps the
    // list readable when the decimal separator is a comma.
    std::u16string peaks(const std::vector<Peak> &peaks) const
    {
        if (peaks.empty())
            return std::u16string(none);
        std::u16string text;
        for (const Peak &peak : peaks) {
            if (!text.empty())
                text += u"; ";
            text += fixedText(std::abs(toDegrees(peak.angle)), 2, m_decimalPoint);
        }
        return text;
    }

    char16_t decimalPoint() const { return m_decimalPoint; }

private:
    char16_t m_decimalPoint;
};

// One row of the table: its header, with the unit, and its cell for a run.
struct RowMaker {
    std::u16string_view header;
    // A plain function pointer: the lambdas below cannot capture anything, so all they need has to
    // come in through the Column and the Cells.
    std::u16string (*cell)(const Column &, const Cells &);
};

// The half time is what is measured of a motion that does not swing.
std::optional<double> onlyAperiodic(const Column &column, std::optional<double> value)
{
    return column.measured.aperiodic() ? value : std::nullopt;
}

// The order here is the order of the rows in the table. Settings come first, then measured values,
// then the model's, so that a quantity can be compared between the last two groups. A new row
// needs only a new entry.
constexpr RowMaker rowMakers[] = {
    {u"Długość wahadła l [m]",
     [](const Column &c, const Cells &f) { return lengthLabel(c.run.settings.dlugosc, f.decimalPoint()).text; }},
    {u"Amplituda początkowa θ₀ [°]",
     [](const Column &c, const Cells &f) { return amplitudeLabel(c.run.settings.wychyl, f.decimalPoint()).text; }},
    {u"Tłumienie β/ω₀",
     [](const Column &c, const Cells &f) {
         // The damping text needs ruch too, not just the slider value.
         return dampingText(c.run.settings.tlumienie, c.run.settings.ruch, f.decimalPoint());
     }},
    {u"Ruch",
     [](const Column &c, const Cells &) {
         // The wording is looked up by key: 1 selects "opcje1_1", any other value "opcje1_0".
         return std::u16string(windowtext::text(c.run.settings.ruch == 1 ? "opcje1_1" : "opcje1_0"));
     }},
    {u"Pomiar: rodzaj ruchu",
     [](const Column &c, const Cells &) {
         return std::u16string(c.measured.aperiodic() ? u"ruch aperiodyczny" : u"drgania");
     }},
    {u"Pomiar: okres T [s]", [](const Column &c, const Cells &f) { return f.number(c.measured.period, 4); }},
    {u"Pomiar: kolejne amplitudy [°]", [](const Column &c, const Cells &f) { return f.peaks(c.measured.peaks); }},
    {u"Pomiar: dekrement logarytmiczny Λ",
     [](const Column &c, const Cells &f) { return f.number(c.measured.decrement, 4); }},
    {u"Pomiar: współczynnik tłumienia β = Λ/T [1/s]",
     [](const Column &c, const Cells &f) { return f.number(c.measured.beta, 4); }},
    {u"Pomiar: czas spadku wychylenia do połowy [s]",
     [](const Column &c, const Cells &f) { return f.number(onlyAperiodic(c, c.measured.halfTime), 4); }},
    {u"Model: okres własny T₀ = 2π√(l/g) [s]",
     [](const Column &c, const Cells &f) { return f.number(c.model.naturalPeriod, 4); }},
    {u"Model: okres drgań tłumionych T = 2π/ω [s]",
     [](const Column &c, const Cells &f) { return f.number(c.model.dampedPeriod, 4); }},
    {u"Model: dekrement logarytmiczny Λ = βT",
     [](const Column &c, const Cells &f) { return f.number(c.model.decrement, 4); }},
    {u"Model: współczynnik tłumienia β [1/s]", [](const Column &c, const Cells &f) { return f.number(c.model.beta, 4); }},
    {u"Model: czas spadku wychylenia do połowy [s]",
     [](const Column &c, const Cells &f) { return f.number(onlyAperiodic(c, c.model.halfTime), 4); }},
};

} // namespace

namespace measurementtexts {

// Matches exact colour values; any other colour gets the neutral word "przebieg", so the result is
// never empty.
std::u16string_view traceName(Rgb colour)
{
    if (colour == colors::clRed)
        return u"czerwony";
    if (colour == colors::clBlue)
        return u"niebieski";
    if (colour == colors::clBlack)
        return u"czarny";
    return u"przebieg";
}

} // namespace measurementtexts

TextTable measurementTable(const ChartRuns &runs, char16_t decimalPoint)
{
    std::vector<Column> columns;
    // The references stored here point into runs, not into the growing vector, so they stay valid
    // when it reallocates.
    for (const ChartRun &run : runs.runs())
        columns.push_back({run, measureRun(run.kat), modelValues(run.settings)});

    TextTable table;
    table.corner = u"Wielkość";
    for (const Column &column : columns)
        table.columnHeaders.push_back(u"Przebieg " + std::u16string(measurementtexts::traceName(column.run.colour)));
    const Cells cells(decimalPoint);
    for (const RowMaker &maker : rowMakers) {
        TextTable::Row row{std::u16string(maker.header), {}};
        // Cells are added in the order of the columns, which keeps cell i under columnHeaders[i].
        for (const Column &column : columns)
            row.cells.push_back(maker.cell(column, cells));
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::u16string plainText(const TextTable &table)
{
    // Without runs there are no columns to align, so the message replaces the whole table, row
    // headers included.
    if (table.columnHeaders.empty())
        return std::u16string(measurementtexts::noRuns) + u'\n';
    // Every column as wide as its widest cell, two blanks apart.
    std::vector<std::size_t> widths(table.columnHeaders.size() + 1, 0);
    // Column 0 holds the row headers, so run i has its width at i + 1. Widths count UTF-16 units.
    const auto widen = [&widths](std::size_t column, const std::u16string &text) {
        widths[column] = std::max(widths[column], text.size());
    };
    widen(0, table.corner);
    for (std::size_t i = 0; i < table.columnHeaders.size(); ++i)
        widen(i + 1, table.columnHeaders[i]);
    for (const TextTable::Row &row : table.rows) {
        widen(0, row.header);
        for (std::size_t i = 0; i < row.cells.size(); ++i)
            widen(i + 1, row.cells[i]);
    }
    std::u16string text;
    const auto line = [&](const std::u16string &first, const std::vector<std::u16string> &rest) {
        std::u16string shown = first;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            // Pads the previous cell, not the current one: with a width of 8, a first cell of 4
            // units gets 8 - 4 + 2 = 6 blanks. The last cell gets none, so lines have no trailing
            // blanks. The unsigned subtraction cannot wrap, because every text printed here was
            // measured by widen before.
            shown.append(widths[i] - (i == 0 ? first.size() : rest[i - 1].size()) + 2, u' ');
            shown += rest[i];
        }
        text += shown + u'\n';
    };
    line(table.corner, table.columnHeaders);
    for (const TextTable::Row &row : table.rows)
        line(row.header, row.cells);
    return text;
}
