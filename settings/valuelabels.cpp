/*
 * Turns a setting's value into the text its control shows, and works out where a slider's value
 * label stands.
 */
#include "settings/valuelabels.h"

#include "text/catalogue.h"
#include "text/numberformat.h"

std::u16string valueText(const SettingDescriptor &setting, const MotionSettings &settings, char16_t decimalPoint)
{
    // Items are stored from the minimum up, so the value must lie in the setting's range to give a
    // valid index.
    if (setting.kind == SettingControl::Choice)
        return std::u16string(text(setting.items[static_cast<std::size_t>(setting.valueIn(settings) - setting.minimum)]));
    return numberText(setting.shownNumber(settings), decimalPoint);
}

ValueLabel valueLabel(const SettingDescriptor &slider, const SettingDescriptor *moved, const MotionSettings &settings,
                      int shownLeft, char16_t decimalPoint)
{
    const ValueLabelRule &rule = slider.valueLabel;
    // dlugosc at 8 gives 408 + (8 - 5) * 10 = 438. Sliders are compared by address, so moved must
    // point to the same descriptor, not a copy.
    const int left = &slider == moved ? rule.firstLeft + (slider.valueIn(settings) - slider.minimum) * rule.pixelsPerStep
                                         : shownLeft;
    return {left, valueText(slider, settings, decimalPoint)};
}
