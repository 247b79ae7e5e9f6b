#pragma once

#include "mainwindow/chartruns.h"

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
    };
    std::u16string corner;                      // above the row headers
    std::vector<std::u16string> columnHeaders;  // one per run
    std::vector<Row> rows;
};

TextTable measurementTable(const ChartRuns &runs, char16_t decimalPoint);

// The table as plain text, columns aligned, for a terminal.
std::u16string plainText(const TextTable &table);

namespace measurementtexts {
inline constexpr std::u16string_view title = u"Pomiary";
// What the table says when the chart has no trace yet.
inline constexpr std::u16string_view noRuns = u"Na wykresie nie ma jeszcze żadnego przebiegu. Naciśnij „Start”.";
// A trace by the colour it has on the chart: "czerwony", "niebieski", "czarny".
std::u16string_view traceName(Rgb colour);
} // namespace measurementtexts
