#pragma once

#include "mainwindow/qt/form1controls.h"
#include "tools/setupoptions.h"

// The settings of the command line put on the window's controls as a user
// would set them (value labels and pendulum follow), and "Start" pressed when
// asked for.
void applyStartupSetup(const Form1Controls &controls, const Setup &setup);
