#pragma once

#include "settings/accessibletext.h"

class QWidget;
class TForm1;

// Gives the controls that show no text of their own (caption boxes, pictures)
// and the motion choice Polish names and descriptions for screen readers.
// Nothing visible changes.
void describeForScreenReaders(TForm1 &form);

// A control's name and description; the form describes its sliders anew,
// as their rows in the setting table say, after each change.
void describeControl(QWidget &control, const accessibletext::Description &text);
