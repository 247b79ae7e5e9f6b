#pragma once

#include <string>

// The labels that show the sliders' values move with the thumbs: 10 pixels a
// step for the length and the amplitude, 1 pixel a step for the damping. Until
// a slider first moves, its label stays at the design position of the layout.
struct ValueLabel {
    int left;
    std::u16string text;
};

ValueLabel lengthLabel(int dlugosc, char16_t decimalPoint);
ValueLabel amplitudeLabel(int wychyl, char16_t decimalPoint);
// The damping label's left edge follows the slider; its text, beta / omega0 for
// the kind of motion ruch, also changes with the motion choice, which leaves
// the label where it is.
int dampingLabelLeft(int tlumienie);
std::u16string dampingText(int tlumienie, int ruch, char16_t decimalPoint);

enum class DampingChange { Slider, MotionChoice };
// The damping label after a change, its left edge now at shownLeft.
ValueLabel dampingLabel(DampingChange change, int tlumienie, int ruch, int shownLeft, char16_t decimalPoint);
