#pragma once

#include "tools/setupoptions.h"

class TForm1;

// The settings of the command line put on the window's controls as a user
// would set them (value labels and pendulum follow), and "Start" pressed when
// asked for.
void applyStartupSetup(TForm1 &form, const Setup &setup);
