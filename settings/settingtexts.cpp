/*
 * Gives each setting's value as shown text, and lists the values whose text differs between two
 * sets of settings; both ways go through valueText, by a lookup of the name or a walk of
 * settingTable.
 */
#include "settings/settingtexts.h"

#include "settings/settingtable.h"
#include "settings/valuelabels.h"
#include "text/catalogue.h"

namespace settingtexts {

namespace {

std::u16string shown(std::string_view name, const MotionSettings &settings, char16_t decimalPoint)
{
    // The name has to be in settingTable: findSetting gives null for one that is not, and the
    // result is dereferenced unchecked.
    return valueText(*findSetting(name), settings, decimalPoint);
}

} // namespace

std::u16string length(const MotionSettings &settings, char16_t decimalPoint)
{
    return shown("dlugosc", settings, decimalPoint);
}

std::u16string amplitude(const MotionSettings &settings, char16_t decimalPoint)
{
    return shown("wychyl", settings, decimalPoint);
}

std::u16string damping(const MotionSettings &settings, char16_t decimalPoint)
{
    return shown("tlumienie", settings, decimalPoint);
}

std::u16string motion(const MotionSettings &settings, char16_t decimalPoint)
{
    return shown("ruch", settings, decimalPoint);
}

std::u16string changed(const MotionSettings &before, const MotionSettings &after, char16_t decimalPoint)
{
    std::u16string text;
    for (const SettingDescriptor &setting : settingTable) {
        const std::u16string value = valueText(setting, after, decimalPoint);
        // Compares the texts, not the stored numbers, so damping is listed when the motion alters
        // its ratio though tlumienie itself stays the same.
        if (value == valueText(setting, before, decimalPoint))
            continue;
        if (!text.empty())
            text += ::text(TextKey::ShownSeparator);
        text += filledText(setting.shownAs, {value});
    }
    return text;
}

} // namespace settingtexts
