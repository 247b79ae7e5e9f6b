#include "mainwindow/measurementtable.h"

#include "drawing/colors.h"
#include "mainwindow/numberformat.h"
#include "mainwindow/valuelabels.h"
#include "mainwindow/windowtext.h"
#include "model/measurement.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::u16string_view none = u"—";

using Column = MeasuredRun;

class Cells {
public:
    explicit Cells(char16_t decimalPoint)
        : m_decimalPoint(decimalPoint)
    {
    }

    std::u16string number(std::optional<double> value, int decimals) const
    {
        return value ? fixedText(*value, decimals, m_decimalPoint) : std::u16string(none);
    }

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
    std::u16string (*cell)(const Column &, const Cells &);
    bool measured = false;  // changes as the run's points come
};

// A run that has not swung yet may still swing: it is named aperiodic when it
// has ended without a period. The half time is what is measured of such a motion.
std::optional<double> onlyAperiodic(const Column &column, std::optional<double> value)
{
    return column.measured.aperiodic() && !column.run->going ? value : std::nullopt;
}

std::u16string motionKind(const Column &column)
{
    if (!column.measured.aperiodic())
        return u"drgania";
    return std::u16string(column.run->going ? none : u"ruch aperiodyczny");
}

constexpr RowMaker rowMakers[] = {
    {u"Długość wahadła l [m]",
     [](const Column &c, const Cells &f) { return lengthLabel(c.run->settings.dlugosc, f.decimalPoint()).text; }},
    {u"Amplituda początkowa θ₀ [°]",
     [](const Column &c, const Cells &f) { return amplitudeLabel(c.run->settings.wychyl, f.decimalPoint()).text; }},
    {u"Tłumienie β/ω₀",
     [](const Column &c, const Cells &f) {
         return dampingText(c.run->settings.tlumienie, c.run->settings.ruch, f.decimalPoint());
     }},
    {u"Ruch",
     [](const Column &c, const Cells &) {
         return std::u16string(windowtext::text(c.run->settings.ruch == 1 ? "opcje1_1" : "opcje1_0"));
     }},
    {u"Pomiar: rodzaj ruchu",
     [](const Column &c, const Cells &) { return motionKind(c); }, true},

    {u"Pomiar: okres T [s]", [](const Column &c, const Cells &f) { return f.number(c.measured.period, 4); }, true},

    {u"Pomiar: kolejne amplitudy [°]", [](const Column &c, const Cells &f) { return f.peaks(c.measured.peaks); }, true},

    {u"Pomiar: dekrement logarytmiczny Λ",
     [](const Column &c, const Cells &f) { return f.number(c.measured.decrement, 4); }, true},

    {u"Pomiar: współczynnik tłumienia β = Λ/T [1/s]",
     [](const Column &c, const Cells &f) { return f.number(c.measured.beta, 4); }, true},

    {u"Pomiar: czas spadku wychylenia do połowy [s]",
     [](const Column &c, const Cells &f) { return f.number(onlyAperiodic(c, c.measured.halfTime), 4); }, true},

    {u"Model: okres własny T₀ = 2π√(l/g) [s]",
     [](const Column &c, const Cells &f) { return f.number(c.model.naturalPeriod, 4); }},
    {u"Model: okres drgań tłumionych T = 2π/ω [s]",
     [](const Column &c, const Cells &f) { return f.number(c.model.dampedPeriod, 4); }},
    {u"Model: dekrement logarytmiczny Λ = βT",
     [](const Column &c, const Cells &f) { return f.number(c.model.decrement, 4); }},
    {u"Model: współczynnik tłumienia β [1/s]", [](const Column &c, const Cells &f) { return f.number(c.model.beta, 4); }},
    {u"Model: czas spadku wychylenia do połowy [s]",
     [](const Column &c, const Cells &f) { return f.number(onlyAperiodic(c, c.model.halfTime), 4); }, true},
};

} // namespace

namespace measurementtexts {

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
    std::vector<MeasuredRun> columns;
    for (const ChartRun &run : runs.runs())
        columns.push_back({&run, measureRun(run.kat), modelValues(run.settings)});
    return measurementTable(columns, decimalPoint);
}

namespace {

TextTable emptyTable()
{
    TextTable table;
    table.corner = u"Wielkość";
    for (const RowMaker &maker : rowMakers)
        table.rows.push_back({std::u16string(maker.header), {}});
    return table;
}

void addColumn(TextTable &table, const MeasuredRun &column, const Cells &cells)
{
    table.columnHeaders.push_back(u"Przebieg " + std::u16string(measurementtexts::traceName(column.run->colour)));
    for (std::size_t row = 0; row < std::size(rowMakers); ++row)
        table.rows[row].cells.push_back(rowMakers[row].cell(column, cells));
}

} // namespace

TextTable measurementTable(std::span<const MeasuredRun> columns, char16_t decimalPoint)
{
    TextTable table = emptyTable();
    for (const Column &column : columns)
        addColumn(table, column, Cells(decimalPoint));
    return table;
}

LiveMeasurements::LiveMeasurements(char16_t decimalPoint)
    : m_decimalPoint(decimalPoint)
    , m_table(emptyTable())
{
}

bool LiveMeasurements::update(const ChartRuns &runs)
{
    if (m_revision == runs.revision())
        return false;
    m_revision = runs.revision();
    const Cells cells(m_decimalPoint);
    bool changed = false;
    std::size_t kept = 0;
    while (kept < m_columns.size() && kept < runs.runs().size() && m_columns[kept].serial == runs.runs()[kept].serial)
        ++kept;
    if (kept < m_columns.size()) {
        m_columns.resize(kept);
        m_table.columnHeaders.resize(kept);
        for (TextTable::Row &row : m_table.rows)
            row.cells.resize(kept);
        changed = true;
    }
    for (std::size_t i = 0; i < runs.runs().size(); ++i) {
        const ChartRun &run = runs.runs()[i];
        if (i == m_columns.size()) {
            m_columns.push_back({run.serial, {}, {&run, {}, modelValues(run.settings)}, run.going});
            addColumn(m_table, m_columns.back().shown, cells);
            changed = true;
        }
        Column &column = m_columns[i];
        column.shown.run = &run;
        // While a run goes its values change only as its points settle.
        const bool settled = column.measurer.follow(run.kat);
        const bool ended = column.going && !run.going;
        if (!settled && !ended)
            continue;
        column.going = run.going;
        MeasuredValues measured = column.measurer.values(run.kat, !run.going);
        if (measured == column.shown.measured && !ended)
            continue;
        column.shown.measured = std::move(measured);
        for (std::size_t row = 0; row < std::size(rowMakers); ++row)
            if (rowMakers[row].measured)
                m_table.rows[row].cells[i] = rowMakers[row].cell(column.shown, cells);
        changed = true;
    }
    return changed;
}

std::u16string plainText(const TextTable &table)
{
    if (table.columnHeaders.empty())
        return std::u16string(measurementtexts::noRuns) + u'\n';
    // Every column as wide as its widest cell, two blanks apart.
    std::vector<std::size_t> widths(table.columnHeaders.size() + 1, 0);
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
