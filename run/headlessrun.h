#pragma once

#include "model/motionmodel.h"
#include "run/chartruns.h"

// One run as "Start" makes it in a freshly opened window, ticked to its end
// without any window: the traces it leaves on the chart.
ChartRuns wholeRun(const MotionSettings &settings);
