#pragma once

#include <string_view>

// The desktop program's texts around the chart's tools, beside the entries of
// charttools.h: the file dialogs, their errors and the "Pomiary" window's hints.
namespace toolstexts {

// The tools write numbers with a decimal comma, as Polish spreadsheets read them.
inline constexpr char16_t decimalPoint = u',';

inline constexpr std::u16string_view saveCsvCaption = u"Zapisz dane (CSV)";
inline constexpr std::u16string_view savePngCaption = u"Zapisz wykres (PNG)";
inline constexpr std::u16string_view csvFilter = u"Dane CSV (*.csv)";
inline constexpr std::u16string_view pngFilter = u"Obraz PNG (*.png)";
// Followed by the file's name.
inline constexpr std::u16string_view cannotWrite = u"Nie można zapisać pliku: ";

// Under the table until the pointer is over the chart, and until two clicks.
inline constexpr std::u16string_view cursorHint = u"Wskaż wykres, aby odczytać kąty (strzałki: o krok).";
inline constexpr std::u16string_view intervalHint = u"Dwa kliknięcia na wykresie mierzą Δt.";
// The "Pomiary" table's context menu: the selected cells to the clipboard.
inline constexpr std::u16string_view copyCells = u"Kopiuj";

} // namespace toolstexts
