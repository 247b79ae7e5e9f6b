/*
 * Builds the list of accessible names and descriptions that stay the same while the program runs.
 * Choice rows of the setting table supply their own text through their describe rule; the captions
 * and pictures take theirs from the text catalogue.
 */
#include "settings/accessibletext.h"

#include "settings/settingtable.h"
#include "text/catalogue.h"

namespace accessibletext {

namespace {

Description described(TextKey name, TextKey description)
{
    return {std::u16string(text(name)), std::u16string(text(description))};
}

// The captions beside the motion choice: the relation (Memo3, Memo1) and its
// subscript zero (Memo4, Memo2).
Description conditionSubscript(const Description &condition)
{
    // The description is filled with the name of the condition the subscript belongs to, so the
    // two subscript boxes can be told apart.
    return {std::u16string(text(TextKey::SubscriptName)), filledText(TextKey::SubscriptDescription, {condition.name})};
}

} // namespace

std::vector<ControlDescription> fixedDescriptions()
{
    std::vector<ControlDescription> fixed;
    for (const SettingDescriptor &setting : settingTable) {
        // Sliders are skipped because their texts follow the current value; a choice is described
        // once, with the default settings.
        if (setting.kind == SettingControl::Choice)
            fixed.push_back({setting.control, setting.describe(setting, defaultSettings(), catalogue().decimalSeparator)});
    }
    const Description damped = described(TextKey::DampedConditionName, TextKey::DampedConditionDescription);
    const Description creeping = described(TextKey::CreepingConditionName, TextKey::CreepingConditionDescription);
    fixed.insert(fixed.end(), {
        {"Memo3", damped},
        {"Memo4", conditionSubscript(damped)},
        {"Memo1", creeping},
        {"Memo2", conditionSubscript(creeping)},
        {"wykres1", described(TextKey::PendulumPictureName, TextKey::PendulumPictureDescription)},
        {"wykres2", described(TextKey::PlotPictureName, TextKey::PlotPictureDescription)},
    });
    return fixed;
}

} // namespace accessibletext
