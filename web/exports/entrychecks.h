#pragma once

#include "model/motionmodel.h"
#include "settings/sliderranges.h"

// Any script on the page can call the core's entry points: each throws a
// RangeError for a value the window's controls cannot hold, before it draws
// or changes anything.
void requireInRange(const SliderRange &range, int value);
// A time on the chart's axis, where the cursor can stand.
void requireOnAxis(double t);
MotionSettings checkedSettings(int dlugosc, int wychyl, int tlumienie, int ruch);
