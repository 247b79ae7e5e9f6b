#pragma once

#include "mainwindow/qt/form1controls.h"

class QScrollBar;

// Gives the controls that show no text of their own (sliders, caption boxes,
// pictures) and the motion choice Polish names and descriptions for screen
// readers, the sliders' as their values stand now. Nothing visible changes.
void describeForScreenReaders(const Form1Controls &controls);

// A slider's name says its value as the value label beside it shows it; the
// form's handlers call these after a change.
void describeLengthSlider(QScrollBar &dlugosc);
void describeAmplitudeSlider(QScrollBar &wychyl);
// beta / omega0 has no unit; its range depends on the kind of motion ruch.
void describeDampingSlider(QScrollBar &tlumienie, int ruch);
