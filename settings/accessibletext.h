#pragma once

#include <string>
#include <string_view>
#include <vector>

// The Polish names and descriptions screen readers give the controls that show
// no text of their own (sliders, caption boxes, pictures) and the motion choice.
// Greek letters are spelled out: a speech synthesiser reads the "Symbol"-face
// captions as the plain letters b and w.
namespace accessibletext {

struct Description {
    std::u16string name;
    std::u16string description;
};

// A slider's name says its value as the value label beside it shows it.
Description lengthSlider(int dlugosc, int minimum, int maximum, char16_t decimalPoint);
Description amplitudeSlider(int wychyl, int minimum, int maximum);
// beta / omega0 has no unit; its range depends on the kind of motion ruch.
Description dampingSlider(int tlumienie, int ruch, int minimum, int maximum, char16_t decimalPoint);

Description motionChoice();
// The captions beside the motion choice: the relation (Memo3, Memo1) and its
// subscript zero (Memo4, Memo2).
Description dampedCondition();
Description creepingCondition();
Description conditionSubscript(const Description &condition);

Description pendulumPicture();
Description plotPicture();

// The names and descriptions that do not change, by control: the motion
// choice, the captions beside it and the two pictures.
struct ControlDescription {
    std::string_view control;
    Description description;
};
std::vector<ControlDescription> fixedDescriptions();

} // namespace accessibletext
