#pragma once

class TForm1;

// Gives the controls that show no text of their own (sliders, caption boxes,
// pictures) and the motion choice Polish names and descriptions for screen
// readers. The sliders' names repeat their value labels and follow them, so call
// this after the form has connected its own handlers. Nothing visible changes.
void describeForScreenReaders(TForm1 &form);
