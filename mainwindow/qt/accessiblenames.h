#pragma once

#include "mainwindow/qt/form1controls.h"
#include "settings/accessibletext.h"

class QWidget;

// Gives the controls that show no text of their own (caption boxes, pictures)
// and the motion choice Polish names and descriptions for screen readers.
// Nothing visible changes.
void describeForScreenReaders(const Form1Controls &controls);

// A control's name and description; the form describes its sliders anew,
// as their rows in the setting table say, after each change.
void describeControl(QWidget &control, const accessibletext::Description &text);
