#pragma once

#include <optional>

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

// Simulated time between two ticks of a run: each tick adds it in extended
// precision, and the chart holds one angle per tick.
inline constexpr long double exactTimeStep = 1.0L / 18;
inline constexpr double timeStep = static_cast<double>(exactTimeStep);

// The time after t by one step, summed in extended precision as a run sums it.
inline double nextTickTime(double t)
{
    return static_cast<double>(static_cast<long double>(t) + exactTimeStep);
}

// Gravitational acceleration [m/s^2].
inline constexpr long double gravity = 9.81L;

// The value of pi the program computes with, in the model and on the chart alike.
inline constexpr long double piApprox = 3.1415L;

// beta / omega0 as the damping setting T gives it for motion M: T / 100 for the
// damped oscillation, k = (3T + 200) / 100 for the creeping motion; in extended
// precision, as the model computes with it, and as a double, as it is shown.
long double exactDampingRatio(int tlumienie, int ruch);
double dampingRatio(int tlumienie, int ruch);

// What the settings give the motion, each quantity stored as a double.
struct DerivedQuantities {
    double length;  // L = D / 10                                      [m]
    double omega0;  // sqrt(g / L)                                     [rad/s]
    double theta0;  // A * pi / 180 with the program's pi              [rad]
    double beta;    // ratio * omega0: of the oscillation, or k * omega0 creeping  [1/s]
    double omega;   // sqrt(omega0^2 - beta^2), 0 when creeping or critically damped  [rad/s]
    double naturalPeriod;  // T0 = 2 pi / omega0                       [s]
    // Td = 2 pi / omega; none when omega = 0 or creeping.
    std::optional<double> dampedPeriod;  // [s]
};

DerivedQuantities derivedQuantities(const MotionSettings &settings);

MotionState evaluateMotion(const MotionSettings &settings, double czas);

// The end time tau of a run with these settings (capped at maxRunTime).
double runEndTime(const MotionSettings &settings);
