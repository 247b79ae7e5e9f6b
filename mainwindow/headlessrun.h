#pragma once

#include "mainwindow/chartruns.h"
#include "model/motionmodel.h"

#include <string>
#include <string_view>

// One run as "Start" makes it in a freshly opened window, ticked to its end
// without any window: the traces it leaves on the chart.
ChartRuns wholeRun(const MotionSettings &settings);

// Text for a terminal or a file.
std::string toUtf8(std::u16string_view text);
