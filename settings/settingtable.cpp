/*
 * Holds the rules that turn a setting's table row and the current settings into the text a screen
 * reader speaks, and the conversion between MotionSettings and a plain array of values. The slider
 * rules fill the row's text keys with the current value and the ends of the range. The array
 * follows the order of settingTable, so index i means the same setting in both directions.
 */
#include "settings/settingtable.h"

#include "text/catalogue.h"
#include "text/numberformat.h"

namespace settingrules {

namespace {

std::u16string whole(int value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// "stopień" agreeing with a whole number, as Polish needs.
std::u16string degreesText(int value)
{
    // 22 has units 2 and tens 2 and takes the "few" form; 12 has tens digit 1 and takes "many", as
    // do 5 and 21. Only 1 itself takes "one".
    const int units = value % 10;
    const bool few = units >= 2 && units <= 4 && value % 100 / 10 != 1;
    const TextKey form = value == 1 ? TextKey::DegreesOne : few ? TextKey::DegreesFew : TextKey::DegreesMany;
    return filledText(form, {whole(value)});
}

} // namespace

double dampingRatio(const MotionSettings &settings)
{
    // The leading :: reaches the model's function; unqualified, the name would find this one.
    return ::dampingRatio(settings.tlumienie, settings.ruch);
}

Description plainSlider(const SettingDescriptor &setting, const MotionSettings &settings, char16_t decimalPoint)
{
    // The number the label shows for the setting at this value, the others as they are.
    const auto number = [&](int value) {
        MotionSettings at = settings;
        at.*setting.field = value;
        return setting.shownNumber(at);
    };
    // The mean change of the shown number per unit of the field, which is the true step only while
    // the shown number is linear in it. The row's maximum must differ from its minimum.
    const double step = (number(setting.maximum) - number(setting.minimum)) / (setting.maximum - setting.minimum);
    const auto shown = [decimalPoint](double value) { return numberText(value, decimalPoint); };
    return {filledText(setting.accessibleName, {shown(number(setting.valueIn(settings)))}),
            filledText(setting.accessibleDescription,
                       {shown(number(setting.minimum)), shown(number(setting.maximum)), shown(step)})};
}

Description amplitudeSlider(const SettingDescriptor &setting, const MotionSettings &settings, char16_t)
{
    return {filledText(setting.accessibleName, {degreesText(settings.wychyl)}),
            filledText(setting.accessibleDescription, {whole(setting.minimum), degreesText(setting.maximum)})};
}

Description dampingSlider(const SettingDescriptor &setting, const MotionSettings &settings, char16_t decimalPoint)
{
    // The range depends on the motion: settings 0 to 100 give 0 to 1 for the damped oscillation,
    // but 2 to 5 for the creeping motion.
    const auto ratio = [&](int tlumienie) {
        return numberText(::dampingRatio(tlumienie, settings.ruch), decimalPoint);
    };
    const TextKey motion = settings.ruch == 1 ? TextKey::DampingOfCreepingMotion : TextKey::DampingOfDampedMotion;
    return {filledText(setting.accessibleName, {ratio(settings.tlumienie)}),
            filledText(setting.accessibleDescription,
                       {text(motion), ratio(setting.minimum), ratio(setting.maximum)})};
}

Description motionChoice(const SettingDescriptor &setting, const MotionSettings &, char16_t)
{
    return {std::u16string(text(setting.accessibleName)), std::u16string(text(setting.accessibleDescription))};
}

} // namespace settingrules

MotionSettings settingsFrom(const SettingValues &values)
{
    MotionSettings settings{};
    for (std::size_t i = 0; i < settingCount; ++i)
        settings.*settingTable[i].field = values[i];
    return settings;
}

SettingValues valuesOf(const MotionSettings &settings)
{
    SettingValues values{};
    for (std::size_t i = 0; i < settingCount; ++i)
        values[i] = settingTable[i].valueIn(settings);
    return values;
}
