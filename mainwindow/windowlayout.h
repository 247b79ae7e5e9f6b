#pragma once

#include "drawing/geometry.h"
#include "settings/settingtable.h"

#include <array>

// The main window's controls in its 632 x 434 client area, for every shell:
// the settings' controls and labels at their places in the setting table,
// the pictures and the caption boxes here.
namespace windowlayout {

// Where the keyboard goes first, and where the sliders' tab order begins.
inline constexpr std::string_view firstInput = "tlumienie";

// The settings' rows in the window's tab order: the sliders round the table
// from the first input on, then the choices.
constexpr std::array<std::size_t, settingCount> settingsInTabOrder()
{
    std::size_t first = 0;
    while (first < settingCount && settingTable[first].control != firstInput)
        ++first;
    std::array<std::size_t, settingCount> order{};
    std::size_t next = 0;
    for (const SettingControl kind : {SettingControl::Slider, SettingControl::Choice}) {
        for (std::size_t step = 0; step < settingCount; ++step) {
            const std::size_t row = (first + step) % settingCount;
            if (settingTable[row].kind == kind)
                order[next++] = row;
        }
    }
    return order;
}

namespace detail {

inline constexpr ControlPlace pictures[] = {
    {"wykres1", {26, 156, 160, 240}},
    {"wykres2", {208, 165, 400, 250}},
};

inline constexpr ControlPlace captionBoxes[] = {
    {"Memo1", {198, 76, 46, 17}},
    {"Memo2", {234, 86, 9, 17}},
    {"Memo3", {198, 52, 51, 17}},
    {"Memo4", {234, 62, 9, 17}},
};

constexpr std::size_t settingLabelCount()
{
    std::size_t count = 0;
    for (const SettingDescriptor &setting : settingTable) {
        if (setting.kind == SettingControl::Slider)
            count += setting.captions.size() + 1;
    }
    return count;
}

inline constexpr std::size_t form1ControlCount =
    settingLabelCount() + std::size(pictures) + settingCount + std::size(captionBoxes);

// In stacking order: the sliders' captions and value labels, the pictures,
// the settings' controls (the choices first), the caption boxes.
consteval std::array<ControlPlace, form1ControlCount> form1Places()
{
    std::array<ControlPlace, form1ControlCount> places{};
    std::size_t next = 0;
    for (const SettingDescriptor &setting : settingTable) {
        if (setting.kind != SettingControl::Slider)
            continue;
        for (const SettingCaption &caption : setting.captions)
            places[next++] = {caption.control, caption.place};
        places[next++] = {setting.valueLabel.control, setting.valueLabel.place};
    }
    for (const ControlPlace &picture : pictures)
        places[next++] = picture;
    const std::array<std::size_t, settingCount> tabOrder = settingsInTabOrder();
    for (const SettingControl kind : {SettingControl::Choice, SettingControl::Slider}) {
        for (const std::size_t row : tabOrder) {
            if (settingTable[row].kind == kind)
                places[next++] = {settingTable[row].control, settingTable[row].place};
        }
    }
    for (const ControlPlace &box : captionBoxes)
        places[next++] = box;
    return places;
}

} // namespace detail

inline constexpr std::array<ControlPlace, detail::form1ControlCount> form1Controls = detail::form1Places();

inline constexpr WindowLayout form1{"Form1", 632, 434, form1Controls};

} // namespace windowlayout
