#pragma once

#include <array>
#include <string_view>

// The chart's context menu, the same in both editions but for the last entry:
// a page copies a link, the desktop program a command.
enum class ChartTool { Measurements, SaveCsv, SavePng, CopyData, CopySetup };

struct ChartToolEntry {
    ChartTool tool;
    std::string_view id;         // element id in the page, object name on the desktop
    std::u16string_view text;
    std::string_view shortcut;   // portable form: "Ctrl+Shift+S"
};

enum class Edition { Desktop, Page };

inline constexpr std::u16string_view copyLinkText = u"Kopiuj link do ustawień";
inline constexpr std::u16string_view copyCommandText = u"Kopiuj polecenie z ustawieniami";

constexpr std::array<ChartToolEntry, 5> chartTools(Edition edition)
{
    return {{
        {ChartTool::Measurements, "Pomiary1", u"Pomiary…", "Ctrl+M"},
        {ChartTool::SaveCsv, "ZapiszDane1", u"Zapisz dane (CSV)…", "Ctrl+S"},
        {ChartTool::SavePng, "ZapiszWykres1", u"Zapisz wykres (PNG)…", "Ctrl+Shift+S"},
        {ChartTool::CopyData, "KopiujDane1", u"Kopiuj dane", "Ctrl+Shift+D"},
        {ChartTool::CopySetup, "KopiujUstawienia1", edition == Edition::Page ? copyLinkText : copyCommandText,
         "Ctrl+Shift+L"},
    }};
}

// Default names of the files saved.
inline constexpr std::string_view csvFileName = "oscilora-dane.csv";
inline constexpr std::string_view pngFileName = "oscilora-wykres.png";
