#pragma once

#include "model/motionmodel.h"
#include "settings/accessibletext.h"
#include "text/textkey.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The face and pixel height a label of the main window is drawn in.
enum class LabelFace { Arial12, SansSerif12, SansSerif9, Symbol15 };

// A label beside a setting's control, named as in the layout.
struct SettingCaption {
    std::string_view control;
    TextKey text;
    LabelFace face;
};

// How a setting is chosen: a slider with a value label, or a group of radio
// buttons, one for each value from the minimum up.
enum class SettingControl { Slider, Choice };

// The label showing a slider's value moves with the thumb, pixelsPerStep a
// step from firstLeft at the minimum; until the slider first moves it stays
// at its place in the layout.
struct ValueLabelRule {
    std::string_view control;
    int firstLeft;
    int pixelsPerStep;
};

struct SettingDescriptor;
// What a setting's control says to screen readers, its value as settings give it.
using DescribeRule = accessibletext::Description (*)(const SettingDescriptor &setting, const MotionSettings &settings,
                                     char16_t decimalPoint);

// Everything both shells, the options and the exports know of one setting.
struct SettingDescriptor {
    std::string_view name;     // the option --name and the address's parameter
    std::string_view control;  // the control's name and id in both shells; a choice's buttons add _0, _1, ...
    SettingControl kind;
    int minimum;
    int maximum;
    int defaultValue;  // the window's start-up value
    int MotionSettings::*field;
    // The labels beside a slider; a choice's caption, the group's own.
    std::span<const SettingCaption> captions;
    // A choice's radio buttons, by value; a slider's value label.
    std::span<const TextKey> items;
    ValueLabelRule valueLabel;
    // The number a slider's value label shows for these settings.
    double (*shownNumber)(const MotionSettings &settings);
    DescribeRule describe;
    bool redrawsPendulum;  // the pendulum's picture changes with it
    TextKey shownAs;       // "l = %1 m": the setting named with its value as its label shows it
    TextKey optionValue;   // "D" in "--dlugosc=D"
    TextKey optionMeaning;
    std::optional<TextKey> optionNote;  // follows the option's range in --help
    int exampleValue;                   // in --help's example

    constexpr bool contains(int value) const { return minimum <= value && value <= maximum; }
    constexpr int valueIn(const MotionSettings &settings) const { return settings.*field; }
};

namespace settingrules {

double lengthInMetres(const MotionSettings &settings);
double amplitudeInDegrees(const MotionSettings &settings);
double dampingRatio(const MotionSettings &settings);

using accessibletext::Description;
// The sliders' names say their values as the value labels show them.
Description lengthSlider(const SettingDescriptor &, const MotionSettings &, char16_t decimalPoint);
Description amplitudeSlider(const SettingDescriptor &, const MotionSettings &, char16_t decimalPoint);
// beta / omega0 has no unit; its range depends on the kind of motion.
Description dampingSlider(const SettingDescriptor &, const MotionSettings &, char16_t decimalPoint);
Description motionChoice(const SettingDescriptor &, const MotionSettings &, char16_t decimalPoint);

inline constexpr SettingCaption lengthCaptions[] = {{"Label2", TextKey::LengthCaption, LabelFace::Arial12}};
inline constexpr SettingCaption amplitudeCaptions[] = {
    {"Label8", TextKey::AmplitudeCaption, LabelFace::Arial12},
    {"Label6", TextKey::AmplitudeUnit, LabelFace::SansSerif12},
};
// "[β/ω₀]" in three labels: the subscript zero smaller, above the bracket's label.
inline constexpr SettingCaption dampingCaptions[] = {
    {"Label7", TextKey::DampingCaption, LabelFace::Arial12},
    {"Label1", TextKey::DampingUnitOpen, LabelFace::Symbol15},
    {"beta", TextKey::DampingUnitClose, LabelFace::Symbol15},
    {"Label3", TextKey::SubscriptZero, LabelFace::SansSerif9},
};
inline constexpr SettingCaption motionCaptions[] = {{"opcje1", TextKey::MotionCaption, LabelFace::Arial12}};
inline constexpr TextKey motionItems[] = {TextKey::MotionDamped, TextKey::MotionCreeping};

} // namespace settingrules

// The settings in the order the options, an address and a command list them.
inline constexpr std::array<SettingDescriptor, 4> settingTable{{
    {"dlugosc", "dlugosc", SettingControl::Slider, 5, 15, 5, &MotionSettings::dlugosc, settingrules::lengthCaptions, {},
     {"lwah", 408, 10}, settingrules::lengthInMetres, settingrules::lengthSlider, true, TextKey::LengthShown,
     TextKey::LengthOptionValue, TextKey::LengthOptionMeaning, std::nullopt, 8},
    {"wychyl", "wychyl", SettingControl::Slider, 15, 25, 15, &MotionSettings::wychyl, settingrules::amplitudeCaptions, {},
     {"theta", 408, 10}, settingrules::amplitudeInDegrees, settingrules::amplitudeSlider, true,
     TextKey::AmplitudeShown, TextKey::AmplitudeOptionValue, TextKey::AmplitudeOptionMeaning, std::nullopt, 20},
    {"tlumienie", "tlumienie", SettingControl::Slider, 0, 100, 0, &MotionSettings::tlumienie, settingrules::dampingCaptions, {},
     {"Label4", 424, 1}, settingrules::dampingRatio, settingrules::dampingSlider, false, TextKey::DampingShown,
     TextKey::DampingOptionValue, TextKey::DampingOptionMeaning, TextKey::DampingOptionNote, 30},
    {"ruch", "opcje1", SettingControl::Choice, 0, 1, 0, &MotionSettings::ruch, settingrules::motionCaptions,
     settingrules::motionItems, {}, nullptr, settingrules::motionChoice, false, TextKey::MotionShown,
     TextKey::MotionOptionValue, TextKey::MotionOptionMeaning, std::nullopt, 0},
}};

inline constexpr std::size_t settingCount = settingTable.size();

// The setting of that name, or null.
constexpr const SettingDescriptor *findSetting(std::string_view name)
{
    for (const SettingDescriptor &setting : settingTable) {
        if (setting.name == name)
            return &setting;
    }
    return nullptr;
}

// The window's start-up settings.
constexpr MotionSettings defaultSettings()
{
    MotionSettings settings{};
    for (const SettingDescriptor &setting : settingTable)
        settings.*setting.field = setting.defaultValue;
    return settings;
}

// The settings' values in the table's order, as the page passes them in.
using SettingValues = std::array<int, settingCount>;
MotionSettings settingsFrom(const SettingValues &values);
SettingValues valuesOf(const MotionSettings &settings);
