#pragma once

#include "text/textkey.h"

#include <array>
#include <string_view>

// The chart's context menu, the same in both editions but for the last entry:
// a page copies a link, the desktop program a command.
enum class ChartTool { Measurements, SaveCsv, SavePng, CopyData, CopySetup };

struct ChartToolEntry {
    ChartTool tool;
    std::string_view id;         // element id in the page, object name on the desktop
    TextKey text;                // its text in the catalogue
    std::string_view shortcut;   // portable form: "Ctrl+Shift+S"
};

enum class Edition { Desktop, Page };

constexpr std::array<ChartToolEntry, 5> chartTools(Edition edition)
{
    return {{
        {ChartTool::Measurements, "Pomiary1", TextKey::ToolMeasurements, "Ctrl+M"},
        {ChartTool::SaveCsv, "ZapiszDane1", TextKey::ToolSaveCsv, "Ctrl+S"},
        {ChartTool::SavePng, "ZapiszWykres1", TextKey::ToolSavePng, "Ctrl+Shift+S"},
        {ChartTool::CopyData, "KopiujDane1", TextKey::ToolCopyData, "Ctrl+Shift+D"},
        {ChartTool::CopySetup, "KopiujUstawienia1",
         edition == Edition::Page ? TextKey::ToolCopyLink : TextKey::ToolCopyCommand, "Ctrl+Shift+L"},
    }};
}

// Default names of the files saved.
inline constexpr std::string_view csvFileName = "oscilora-dane.csv";
inline constexpr std::string_view pngFileName = "oscilora-wykres.png";
