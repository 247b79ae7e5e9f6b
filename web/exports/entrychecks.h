#pragma once

#include "model/motionmodel.h"
#include "settings/settingtable.h"

// Any script on the page can call the core's entry points: each throws a
// RangeError for a value the window's controls cannot hold, before it draws
// or changes anything.
void requireInRange(const SettingDescriptor &setting, int value);
// A row of the setting table, given by its index; a slider's row.
const SettingDescriptor &requireSetting(int index);
const SettingDescriptor &requireSlider(int index);
// A time on the chart's axis, where the cursor can stand.
void requireOnAxis(double t);
// The settings the page wrote into its settings block, each in its range.
MotionSettings checkedSettings(const SettingValues &values);
