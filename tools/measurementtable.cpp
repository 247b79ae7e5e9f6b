/*
 * Measures each stretch of a run, the part between two changes of settings, and sets the results
 * beside the model's values in a table of texts. rowMakers defines the rows, and a table's rows
 * stand in the same order, which fillColumn relies on. measurementTable builds a table in one go,
 * while LiveMeasurements keeps a measurer per stretch between updates and refills only columns
 * whose values changed. Both fill their cells through columnCell, and plainText lays a finished
 * table out in padded columns.
 */
#include "tools/measurementtable.h"

#include "drawing/colors.h"
#include "model/measurement.h"
#include "settings/settingtexts.h"
#include "text/catalogue.h"
#include "text/numberformat.h"

#include <algorithm>
#include <cmath>

namespace {

// Carries the decimal sign to the row makers, so that every number in a table is written with the
// same one.
class Cells {
public:
    explicit Cells(char16_t decimalPoint)
        : m_decimalPoint(decimalPoint)
    {
    }

    std::u16string number(std::optional<double> value, int decimals) const
    {
        return value ? fixedText(*value, decimals, m_decimalPoint) : std::u16string(text(TextKey::NoValue));
    }

    std::u16string peaks(const std::vector<Peak> &peaks) const
    {
        if (peaks.empty())
            return std::u16string(text(TextKey::NoValue));
        std::u16string list;
        for (const Peak &peak : peaks) {
            if (!list.empty())
                list += text(TextKey::PeaksSeparator);
            // The sign is dropped, so a peak at -12.5° is listed by its size, 12.5.
            list += fixedText(std::abs(toDegrees(peak.angle)), 2, m_decimalPoint);
        }
        return list;
    }

    // As the chart's cursor reads time.
    std::u16string time(double t) const { return filledText(TextKey::Seconds, {fixedText(t, 3, m_decimalPoint)}); }

    char16_t decimalPoint() const { return m_decimalPoint; }

private:
    char16_t m_decimalPoint;
};

// A stretch of a run as its cells see it.
struct Part {
    // Refers into the run's list of stretches; columnCell makes a Part for a single cell call and
    // does not keep it.
    const MeasuredStretch &stretch;
    bool going;  // the last stretch of a run still going
    bool cut;    // ended by a change of settings, not by the end of the run
};

// One row of the table: its header, with the unit, and its cell for a stretch.
struct RowMaker {
    TextKey header;
    // A plain function pointer, so the lambdas in rowMakers can capture nothing and get all they
    // need from the two arguments.
    std::u16string (*cell)(const Part &, const Cells &);
    // fillColumn may skip rows without this mark when only points were added or the run ended. A
    // row that depends on either and is left unmarked would keep an outdated text.
    bool measured = false;  // changes as the run's points come
};

// A stretch still going may yet give a period. One that has ended without,
// the run's end ending it, is measured by its half time; named aperiodic when
// it never crossed zero.
bool endedWithoutPeriod(const Part &part)
{
    return !part.stretch.measured.period && !part.going && !part.cut;
}

std::optional<double> withoutPeriod(const Part &part, std::optional<double> value)
{
    return endedWithoutPeriod(part) ? value : std::nullopt;
}

std::u16string motionKind(const Part &part)
{
    // No zero crossing so far proves nothing while points can still come, or when a change of
    // settings cut the stretch short; those cases show no value.
    if (!part.stretch.measured.aperiodic())
        return std::u16string(text(TextKey::MeasuredOscillation));
    return std::u16string(text(endedWithoutPeriod(part) ? TextKey::MeasuredAperiodic : TextKey::NoValue));
}

std::u16string periodBasis(const MeasuredValues &measured, const Cells &cells)
{
    // There is no default branch: none, and a basis added later without a case, end at the text
    // for no value.
    switch (measured.periodBasis) {
    case PeriodBasis::none: break;
    case PeriodBasis::fullPeriods:
        return filledText(measured.periodIntervals == 1 ? TextKey::PeriodsOne : TextKey::PeriodsMany,
                          {numberText(static_cast<double>(measured.periodIntervals), cells.decimalPoint())});
    case PeriodBasis::halfPeriod: return std::u16string(text(TextKey::HalfPeriod));
    }
    return std::u16string(text(TextKey::NoValue));
}

// A setting's row shows it as its label does.
template <std::u16string (*settingText)(const MotionSettings &, char16_t)>
std::u16string settingCell(const Part &part, const Cells &cells)
{
    // The setting's text function is a template argument, so each instance is an ordinary function
    // that fits RowMaker::cell.
    return settingText(part.stretch.settings, cells.decimalPoint());
}

// The order here is the order of the rows shown. The model's half time is marked as measured
// although the model is fixed, because withoutPeriod shows it only once the run has ended without
// a measured period.
constexpr RowMaker rowMakers[] = {
    {TextKey::RowLength, settingCell<settingtexts::length>},
    {TextKey::RowAmplitude, settingCell<settingtexts::amplitude>},
    {TextKey::RowDamping, settingCell<settingtexts::damping>},
    {TextKey::RowMotion, settingCell<settingtexts::motion>},
    {TextKey::RowMeasuredMotion,
     [](const Part &p, const Cells &) { return motionKind(p); }, true},

    {TextKey::RowMeasuredPeriod, [](const Part &p, const Cells &f) { return f.number(p.stretch.measured.period, 4); }, true},

    {TextKey::RowPeriodBasis,
     [](const Part &p, const Cells &f) { return periodBasis(p.stretch.measured, f); }, true},

    {TextKey::RowPeaks,
     [](const Part &p, const Cells &f) { return f.peaks(p.stretch.measured.peaks); }, true},

    {TextKey::RowMeasuredDecrement,
     [](const Part &p, const Cells &f) { return f.number(p.stretch.measured.decrement, 4); }, true},

    {TextKey::RowMeasuredBeta,
     [](const Part &p, const Cells &f) { return f.number(p.stretch.measured.beta, 4); }, true},

    {TextKey::RowMeasuredHalfTime,
     [](const Part &p, const Cells &f) { return f.number(withoutPeriod(p, p.stretch.measured.halfTime), 4); }, true},

    {TextKey::RowNaturalPeriod,
     [](const Part &p, const Cells &f) { return f.number(p.stretch.model.naturalPeriod, 4); }},
    {TextKey::RowDampedPeriod,
     [](const Part &p, const Cells &f) { return f.number(p.stretch.model.dampedPeriod, 4); }},
    {TextKey::RowModelDecrement,
     [](const Part &p, const Cells &f) { return f.number(p.stretch.model.decrement, 4); }},
    {TextKey::RowModelBeta,
     [](const Part &p, const Cells &f) { return f.number(p.stretch.model.beta, 4); }},
    {TextKey::RowModelHalfTime,
     [](const Part &p, const Cells &f) { return f.number(withoutPeriod(p, p.stretch.model.halfTime), 4); }, true},
};

// A run's cell in a row. Where its settings changed, each stretch is shown
// from its start time where its text differs from the one before:
// "od 0,000 s: 0,5 | od 2,333 s: 1".
std::u16string columnCell(const RowMaker &maker, const MeasuredRun &column, const Cells &cells)
{
    // Only the last stretch can be going, and every stretch before it counts as cut.
    const std::size_t count = column.stretches.size();
    const auto partText = [&](std::size_t i) {
        return maker.cell({column.stretches[i], column.run->going && i + 1 == count, i + 1 < count}, cells);
    };
    // Needs at least one stretch, since the first is read without a test.
    std::u16string first = partText(0);
    std::u16string later;
    std::u16string previous = first;
    for (std::size_t i = 1; i < count; ++i) {
        std::u16string part = partText(i);
        // Compared as texts: a row reading 0,5, then 0,5, then 1 gets an entry for the third
        // stretch only, because the second change concerned some other setting.
        if (part == previous)
            continue;
        later += text(TextKey::StretchSeparator);
        later += filledText(TextKey::StretchFrom, {cells.time(column.stretches[i].start), part});
        previous = std::move(part);
    }
    // A row that reads the same throughout is shown bare, without start times.
    if (later.empty())
        return first;
    return filledText(TextKey::StretchFrom, {cells.time(0), first}) + later;
}

// A stretch's points, its first point's time, the measurer that follows it.
std::span<const double> stretchKat(const ChartRun &run, std::size_t stretch)
{
    // The span points into run.kat, so it must be taken anew once the run has gained points.
    const std::size_t begin = run.stretchBegin(stretch);
    return std::span(run.kat).subspan(begin, run.stretchEnd(stretch) - begin);
}

double stretchStart(const ChartRun &run, std::size_t stretch)
{
    return static_cast<double>(run.stretchBegin(stretch)) * timeStep;
}

TraceMeasurer stretchMeasurer(const ChartRun &run, std::size_t stretch)
{
    // The measurer starts from the model's angle at time 0 for the stretch's own settings, not
    // from the first recorded point.
    return TraceMeasurer(stretchStart(run, stretch), evaluateMotion(run.stretchSettings(stretch), 0).kat);
}

MeasuredStretch unmeasuredStretch(const ChartRun &run, std::size_t stretch)
{
    const MotionSettings &settings = run.stretchSettings(stretch);
    // The model's values depend on the settings alone, which are fixed within a stretch, so they
    // are computed once here; the measured ones start out empty.
    return {stretchStart(run, stretch), settings, {}, modelValues(settings)};
}

} // namespace

namespace measurementtexts {

std::u16string_view traceName(Rgb colour)
{
    if (colour == colors::clRed)
        return text(TextKey::TraceRed);
    if (colour == colors::clBlue)
        return text(TextKey::TraceBlue);
    if (colour == colors::clBlack)
        return text(TextKey::TraceBlack);
    return text(TextKey::TraceOther);
}

} // namespace measurementtexts

MeasuredRun measureStretches(const ChartRun &run, bool settledOnly)
{
    // Keeps a pointer to the run, which must outlive the result.
    MeasuredRun measured{&run, {}};
    for (std::size_t stretch = 0; stretch < run.stretchCount(); ++stretch) {
        const std::span<const double> kat = stretchKat(run, stretch);
        TraceMeasurer measurer = stretchMeasurer(run, stretch);
        measurer.follow(kat);
        // With settledOnly, just the last stretch of a run still going counts as incomplete;
        // without it, every stretch is measured as if finished.
        const bool complete = !settledOnly || !run.going || stretch + 1 < run.stretchCount();
        measured.stretches.push_back(unmeasuredStretch(run, stretch));
        measured.stretches.back().measured = measurer.values(kat, complete);
    }
    return measured;
}

TextTable measurementTable(const ChartRuns &runs, char16_t decimalPoint)
{
    std::vector<MeasuredRun> columns;
    for (const ChartRun &run : runs.runs())
        columns.push_back(measureStretches(run, false));
    return measurementTable(columns, decimalPoint);
}

namespace {

// Gives the header of every row but no cells; addColumn and fillColumn add those run by run.
TextTable emptyTable()
{
    TextTable table;
    table.corner = text(TextKey::MeasurementsCorner);
    for (const RowMaker &maker : rowMakers)
        table.rows.push_back({std::u16string(text(maker.header)), {}});
    return table;
}

void addColumn(TextTable &table, const ChartRun &run)
{
    table.columnHeaders.push_back(filledText(TextKey::RunColumn, {measurementtexts::traceName(run.colour)}));
    // Each row gets its empty cell together with the column's header, so that fillColumn can
    // assign by index.
    for (TextTable::Row &row : table.rows)
        row.cells.emplace_back();
}

void fillColumn(TextTable &table, std::size_t index, const MeasuredRun &column, const Cells &cells, bool measuredOnly)
{
    for (std::size_t row = 0; row < std::size(rowMakers); ++row)
        if (!measuredOnly || rowMakers[row].measured)
            table.rows[row].cells[index] = columnCell(rowMakers[row], column, cells);
}

} // namespace

TextTable measurementTable(std::span<const MeasuredRun> columns, char16_t decimalPoint)
{
    TextTable table = emptyTable();
    for (const MeasuredRun &column : columns) {
        addColumn(table, *column.run);
        fillColumn(table, table.columnHeaders.size() - 1, column, Cells(decimalPoint), false);
    }
    return table;
}

LiveMeasurements::LiveMeasurements(char16_t decimalPoint)
    : m_decimalPoint(decimalPoint)
    , m_table(emptyTable())
{
}

// Works in three steps: drops columns whose runs are gone, adds columns for new runs, then
// measures what has been added to each. Returns true when the table was altered, so that a caller
// can leave its display alone otherwise.
bool LiveMeasurements::update(const ChartRuns &runs)
{
    if (m_revision == runs.revision())
        return false;
    m_revision = runs.revision();
    const Cells cells(m_decimalPoint);
    bool changed = false;
    std::size_t kept = 0;
    // Only an unbroken run of matching serials from the front is kept. With columns 4 and 5 and
    // runs now 5 and 6, the first pair already differs, so both columns are built again.
    while (kept < m_columns.size() && kept < runs.runs().size() && m_columns[kept].serial == runs.runs()[kept].serial)
        ++kept;
    // Columns, headers and cells share one index and must be shortened together.
    if (kept < m_columns.size()) {
        m_columns.resize(kept);
        m_table.columnHeaders.resize(kept);
        for (TextTable::Row &row : m_table.rows)
            row.cells.resize(kept);
        changed = true;
    }
    for (std::size_t i = 0; i < runs.runs().size(); ++i) {
        const ChartRun &run = runs.runs()[i];
        // The kept columns come first and each pass adds at most one, so i cannot go beyond the
        // end of m_columns.
        if (i == m_columns.size()) {
            m_columns.push_back({run.serial, {}, {&run, {}}, run.going});
            addColumn(m_table, run);
        }
        Column &column = m_columns[i];
        // The runs may lie elsewhere in memory than at the last update, so the pointer is renewed
        // before columnCell reads through it.
        column.shown.run = &run;
        // A change of settings completes the stretch before it and opens the next.
        bool newStretch = false;
        // A loop, as several changes may have come since the last update. The older stretch gets
        // its final values before the new one is pushed, because back() must still mean the older
        // one.
        while (column.measurers.size() < run.stretchCount()) {
            const std::size_t stretch = column.measurers.size();
            if (stretch > 0)
                column.shown.stretches.back().measured = column.measurers.back().values(stretchKat(run, stretch - 1), true);
            column.measurers.push_back(stretchMeasurer(run, stretch));
            column.shown.stretches.push_back(unmeasuredStretch(run, stretch));
            newStretch = true;
        }
        // While a run goes its values change only as its points settle.
        const std::span<const double> kat = stretchKat(run, column.measurers.size() - 1);
        const bool settled = column.measurers.back().follow(kat);
        // True only in the first update that finds the run stopped, since column.going is brought
        // up to date below.
        const bool ended = column.going && !run.going;
        if (!settled && !ended && !newStretch)
            continue;
        column.going = run.going;
        MeasuredValues measured = column.measurers.back().values(kat, !run.going);
        // Equal values are not enough to skip when the run has just ended: its end alone turns a
        // missing half time into a shown one.
        if (measured == column.shown.stretches.back().measured && !ended && !newStretch)
            continue;
        column.shown.stretches.back().measured = std::move(measured);
        // A new stretch brings new settings and model values, so all rows are redone; otherwise
        // the measured rows suffice.
        fillColumn(m_table, i, column.shown, cells, !newStretch);
        changed = true;
    }
    return changed;
}

std::u16string plainText(const TextTable &table)
{
    if (table.columnHeaders.empty())
        return std::u16string(text(TextKey::NoRuns)) + u'\n';
    // Every column as wide as its widest cell, two blanks apart.
    std::vector<std::size_t> widths(table.columnHeaders.size() + 1, 0);
    // Widths are counted in UTF-16 units, and index 0 is the column of row headers, so run i has
    // its width at i + 1.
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
    // From here on this string hides the catalogue's text() within the function.
    std::u16string text;
    const auto line = [&](const std::u16string &first, const std::vector<std::u16string> &rest) {
        std::u16string shown = first;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            // Pads the column before cell i: a text of 5 in a column 8 wide is followed by 5
            // blanks, 3 to fill it and 2 between. Every text was measured above, so the unsigned
            // difference cannot fall below zero, and the last column gets no trailing blanks.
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
