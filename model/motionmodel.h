#pragma once

// Damped mathematical pendulum: angle at simulated time t from the slider settings.
struct MotionSettings {
    int dlugosc;    // D: length in decimetres, 5 ... 15
    int wychyl;     // A: initial amplitude in degrees, 15 ... 25
    int tlumienie;  // T: damping setting, 0 ... 100
    int ruch;       // M: 0 = damped oscillation, 1 = creeping (aperiodic) motion

    bool operator==(const MotionSettings &) const = default;
};

struct MotionState {
    double kat;     // deflection angle in radians, positive with the bob left of the vertical
    bool over;      // the run has passed its end time
    double length;  // L in metres
};

// Longest run, in seconds of simulated time.
inline constexpr double maxRunTime = 9.9;

// The value of pi the program computes with, in the model and on the chart alike.
inline constexpr long double piApprox = 3.1415L;

// beta / omega0 as the damping setting T gives it for motion M: T / 100 for the
// damped oscillation, k = (3T + 200) / 100 for the creeping motion; in extended
// precision, as the model computes with it, and as a double, as it is shown.
long double exactDampingRatio(int tlumienie, int ruch);
double dampingRatio(int tlumienie, int ruch);

MotionState evaluateMotion(const MotionSettings &settings, double czas);

// The end time tau of a run with these settings (capped at maxRunTime).
double runEndTime(const MotionSettings &settings);
