#pragma once

#include <string>
#include <string_view>
#include <vector>

// The Polish names and descriptions screen readers give the controls that show
// no text of their own (sliders, caption boxes, pictures) and the motion choice;
// each setting's own rule is in its row of the setting table (settingtable.h).
namespace accessibletext {

struct Description {
    std::u16string name;
    std::u16string description;
};

// The names and descriptions that do not change, by control: the settings'
// choices, the captions beside the motion choice and the two pictures.
struct ControlDescription {
    std::string_view control;
    Description description;
};
std::vector<ControlDescription> fixedDescriptions();

} // namespace accessibletext
