#pragma once

#include "model/measurement.h"
#include "run/chartruns.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The "Pomiary" table: one column per run on the chart, its settings as the
// value labels show them, what was measured and what the model gives, each
// row headed with its quantity and unit. Every shell shows this one table.
struct TextTable {
    struct Row {
        std::u16string header;
        std::vector<std::u16string> cells;  // one per column

        bool operator==(const Row &) const = default;
    };
    std::u16string corner;                      // above the row headers
    std::vector<std::u16string> columnHeaders;  // one per run
    std::vector<Row> rows;

    bool operator==(const TextTable &) const = default;
};

TextTable measurementTable(const ChartRuns &runs, char16_t decimalPoint);

// A stretch of a run under one setting, with what was measured of it and
// what the model gives for that setting.
struct MeasuredStretch {
    double start;  // its first point's time [s]
    MotionSettings settings;
    MeasuredValues measured;
    ModelValues model;
};

// A run, stretch by stretch: one stretch unless its settings changed as it went.
struct MeasuredRun {
    const ChartRun *run;
    std::vector<MeasuredStretch> stretches;
};
TextTable measurementTable(std::span<const MeasuredRun> runs, char16_t decimalPoint);

// A run measured afresh from all its points; with settledOnly, a run still
// going as far as its points are settled, as LiveMeasurements follows it.
MeasuredRun measureStretches(const ChartRun &run, bool settledOnly);

// The table kept up to date while runs go, at little cost per tick: each
// stretch's model values are worked out once, its points measured as they
// come, and the texts rebuilt only when a value shown changed.
class LiveMeasurements {
public:
    explicit LiveMeasurements(char16_t decimalPoint);

    // Catches up with the chart; true when the table changed.
    bool update(const ChartRuns &runs);
    const TextTable &table() const { return m_table; }

private:
    struct Column {
        unsigned serial;
        std::vector<TraceMeasurer> measurers;  // one per stretch
        MeasuredRun shown;
        bool going;
    };
    char16_t m_decimalPoint;
    std::vector<Column> m_columns;
    std::optional<unsigned> m_revision;
    TextTable m_table;
};

// The table as plain text, columns aligned, for a terminal.
std::u16string plainText(const TextTable &table);

namespace measurementtexts {
// A trace by the colour it has on the chart: "czerwony", "niebieski", "czarny".
std::u16string_view traceName(Rgb colour);
} // namespace measurementtexts
