#pragma once

#include "drawing/geometry.h"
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

// A label beside a setting's control, by its name, at its place in the main
// window (an empty size: as large as its text).
struct SettingCaption {
    std::string_view control;
    Rect place;
    TextKey text;
    LabelFace face;
};

// How a setting is chosen: a slider with a value label, or a group of radio
// buttons, one for each value from the minimum up.
enum class SettingControl { Slider, Choice };

// The label showing a slider's value moves with the thumb, pixelsPerStep a
// step from firstLeft at the minimum; until the slider first moves it stays
// at its design place.
struct ValueLabelRule {
    std::string_view control;
    Rect place;
    int firstLeft;
    int pixelsPerStep;
};
inline constexpr LabelFace valueLabelFace = LabelFace::SansSerif12;

struct SettingDescriptor;
// What a setting's control says to screen readers, its value as settings give it.
using DescribeRule = accessibletext::Description (*)(const SettingDescriptor &setting, const MotionSettings &settings,
                                     char16_t decimalPoint);

// Everything both shells, the options and the exports know of one setting.
struct SettingDescriptor {
    std::string_view name;     // the option --name and the address's parameter
    std::string_view control;  // the control's name and id in both shells; a choice's buttons add _0, _1, ...
    Rect place;                // in the main window's client area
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
    // What screen readers hear of the control; a plain slider's rule fills
    // these two texts with its value, then its range and step, as shown.
    DescribeRule describe;
    TextKey accessibleName;
    TextKey accessibleDescription;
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

// A value shown as it stands, or in tenths (decimetres as metres).
template <int MotionSettings::*field, int divisor>
double scaled(const MotionSettings &settings)
{
    return static_cast<double>(settings.*field) / divisor;
}

double dampingRatio(const MotionSettings &settings);

using accessibletext::Description;
// The sliders' names say their values as the value labels show them. A plain
// slider: its value, then its minimum, maximum and step, as its label shows them.
Description plainSlider(const SettingDescriptor &, const MotionSettings &, char16_t decimalPoint);
// Degrees agreeing with the number, as Polish needs.
Description amplitudeSlider(const SettingDescriptor &, const MotionSettings &, char16_t decimalPoint);
// beta / omega0 has no unit; its range depends on the kind of motion.
Description dampingSlider(const SettingDescriptor &, const MotionSettings &, char16_t decimalPoint);
Description motionChoice(const SettingDescriptor &, const MotionSettings &, char16_t decimalPoint);

inline constexpr SettingCaption lengthCaptions[] = {
    {"Label2", {276, 28, 0, 0}, TextKey::LengthCaption, LabelFace::Arial12},
};
inline constexpr SettingCaption amplitudeCaptions[] = {
    {"Label8", {300, 70, 0, 0}, TextKey::AmplitudeCaption, LabelFace::Arial12},
    {"Label6", {362, 70, 0, 0}, TextKey::AmplitudeUnit, LabelFace::SansSerif12},
};
// "[β/ω₀]" in three labels: the subscript zero smaller, above the bracket's label.
inline constexpr SettingCaption dampingCaptions[] = {
    {"Label7", {292, 110, 0, 0}, TextKey::DampingCaption, LabelFace::Arial12},
    {"Label1", {348, 108, 0, 0}, TextKey::DampingUnitOpen, LabelFace::Symbol15},
    {"beta", {362, 108, 37, 28}, TextKey::DampingUnitClose, LabelFace::Symbol15},
    {"Label3", {376, 116, 6, 13}, TextKey::SubscriptZero, LabelFace::SansSerif9},
};
// A choice's caption is its group's title, in the window's face.
inline constexpr SettingCaption motionCaptions[] = {
    {"opcje1", {}, TextKey::MotionCaption, LabelFace::Arial12},
};
inline constexpr TextKey motionItems[] = {TextKey::MotionDamped, TextKey::MotionCreeping};

} // namespace settingrules

// The settings in the order the options, an address and a command list them.
inline constexpr std::array<SettingDescriptor, 4> settingTable{{
    {"dlugosc", "dlugosc", {400, 28, 150, 15}, SettingControl::Slider, 5, 15, 5, &MotionSettings::dlugosc,
     settingrules::lengthCaptions, {}, {"lwah", {416, 44, 0, 0}, 408, 10}, settingrules::scaled<&MotionSettings::dlugosc, 10>, settingrules::plainSlider,
     TextKey::LengthSliderName, TextKey::LengthSliderDescription, true, TextKey::LengthShown,
     TextKey::LengthOptionValue, TextKey::LengthOptionMeaning, std::nullopt, 8},
    {"wychyl", "wychyl", {400, 68, 150, 15}, SettingControl::Slider, 15, 25, 15, &MotionSettings::wychyl,
     settingrules::amplitudeCaptions, {}, {"theta", {416, 84, 0, 0}, 408, 10}, settingrules::scaled<&MotionSettings::wychyl, 1>, settingrules::amplitudeSlider,
     TextKey::AmplitudeSliderName, TextKey::AmplitudeSliderDescription, true,
     TextKey::AmplitudeShown, TextKey::AmplitudeOptionValue, TextKey::AmplitudeOptionMeaning, std::nullopt, 20},
    {"tlumienie", "tlumienie", {400, 108, 150, 15}, SettingControl::Slider, 0, 100, 0, &MotionSettings::tlumienie,
     settingrules::dampingCaptions, {}, {"Label4", {418, 124, 0, 0}, 424, 1}, settingrules::dampingRatio, settingrules::dampingSlider, TextKey::DampingSliderName,
     TextKey::DampingSliderDescription, false, TextKey::DampingShown,
     TextKey::DampingOptionValue, TextKey::DampingOptionMeaning, TextKey::DampingOptionNote, 30},
    {"ruch", "opcje1", {16, 32, 241, 73}, SettingControl::Choice, 0, 1, 0, &MotionSettings::ruch,
     settingrules::motionCaptions, settingrules::motionItems, {}, nullptr, settingrules::motionChoice, TextKey::MotionChoiceName,
     TextKey::MotionChoiceDescription, false, TextKey::MotionShown,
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
