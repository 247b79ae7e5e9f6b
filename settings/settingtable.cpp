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
    const int units = value % 10;
    const bool few = units >= 2 && units <= 4 && value % 100 / 10 != 1;
    const TextKey form = value == 1 ? TextKey::DegreesOne : few ? TextKey::DegreesFew : TextKey::DegreesMany;
    return filledText(form, {whole(value)});
}

} // namespace

double lengthInMetres(const MotionSettings &settings)
{
    return settings.dlugosc / 10.0;
}

double amplitudeInDegrees(const MotionSettings &settings)
{
    return settings.wychyl;
}

double dampingRatio(const MotionSettings &settings)
{
    return ::dampingRatio(settings.tlumienie, settings.ruch);
}

Description lengthSlider(const SettingDescriptor &setting, const MotionSettings &settings, char16_t decimalPoint)
{
    const auto metres = [decimalPoint](int dlugosc) { return numberText(dlugosc / 10.0, decimalPoint); };
    return {filledText(TextKey::LengthSliderName, {metres(settings.dlugosc)}),
            filledText(TextKey::LengthSliderDescription,
                       {metres(setting.minimum), metres(setting.maximum), numberText(0.1, decimalPoint)})};
}

Description amplitudeSlider(const SettingDescriptor &setting, const MotionSettings &settings, char16_t)
{
    return {filledText(TextKey::AmplitudeSliderName, {degreesText(settings.wychyl)}),
            filledText(TextKey::AmplitudeSliderDescription, {whole(setting.minimum), degreesText(setting.maximum)})};
}

Description dampingSlider(const SettingDescriptor &setting, const MotionSettings &settings, char16_t decimalPoint)
{
    const auto ratio = [&](int tlumienie) {
        return numberText(::dampingRatio(tlumienie, settings.ruch), decimalPoint);
    };
    const TextKey motion = settings.ruch == 1 ? TextKey::DampingOfCreepingMotion : TextKey::DampingOfDampedMotion;
    return {filledText(TextKey::DampingSliderName, {ratio(settings.tlumienie)}),
            filledText(TextKey::DampingSliderDescription,
                       {text(motion), ratio(setting.minimum), ratio(setting.maximum)})};
}

Description motionChoice(const SettingDescriptor &, const MotionSettings &, char16_t)
{
    return {std::u16string(text(TextKey::MotionChoiceName)), std::u16string(text(TextKey::MotionChoiceDescription))};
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
