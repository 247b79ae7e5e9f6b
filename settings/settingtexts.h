#pragma once

#include "model/motionmodel.h"

#include <string>

// The settings of a run as the value labels and the motion choice show them,
// for the "Pomiary" table and the exported traces.
namespace settingtexts {

std::u16string length(const MotionSettings &settings, char16_t decimalPoint);     // "0,8" [m]
std::u16string amplitude(const MotionSettings &settings, char16_t decimalPoint);  // "20" [°]
std::u16string damping(const MotionSettings &settings, char16_t decimalPoint);    // beta / omega0
std::u16string motion(const MotionSettings &settings, char16_t decimalPoint);     // "drgający tłumiony"

// What a change of settings shows anew, as "l = 1 m, β/ω₀ = 0,3"; a change
// of the motion changes the damping shown too.
std::u16string changed(const MotionSettings &before, const MotionSettings &after, char16_t decimalPoint);

} // namespace settingtexts
