#pragma once

#include "settings/settingtable.h"

#include <string>

// What a setting's control shows of its value: a slider's value label, a
// choice's chosen item.
std::u16string valueText(const SettingDescriptor &setting, const MotionSettings &settings, char16_t decimalPoint);

// A slider's value label for these settings, its left edge now at shownLeft:
// it moves only when its own slider has moved (moved null: none has), while its
// text may follow another setting too (beta / omega0 follows the motion choice).
struct ValueLabel {
    int left;
    std::u16string text;
};
ValueLabel valueLabel(const SettingDescriptor &slider, const SettingDescriptor *moved, const MotionSettings &settings,
                      int shownLeft, char16_t decimalPoint);
