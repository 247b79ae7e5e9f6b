#pragma once

#include "model/motionmodel.h"

#include <optional>
#include <span>
#include <vector>

// What a pupil measures off one trace, computed from the angles the chart
// shows (one per tick, at t = n * timeStep), interpolated between them.

struct Peak {
    double time;   // [s]
    double angle;  // [rad], signed: positive with the bob to the left

    bool operator==(const Peak &) const = default;
};

// What a measured period was worked out from.
enum class PeriodBasis {
    none,
    fullPeriods,  // intervals between zero crossings in the same direction
    halfPeriod,   // twice the interval between a crossing and the next, the other way
};

struct MeasuredValues {
    // Mean interval between zero crossings in the same direction; lacking two
    // crossings in one direction, twice the interval between the two crossings
    // there are; none with fewer than two crossings.
    std::optional<double> period;  // [s]
    PeriodBasis periodBasis = PeriodBasis::none;
    std::size_t periodIntervals = 0;  // the intervals averaged
    std::size_t zeroCrossings = 0;
    // The turning points after the start, in order.
    std::vector<Peak> peaks;
    // Mean ln(A_n / A_n+1) over peaks a period apart (same side).
    std::optional<double> decrement;
    // decrement / period.
    std::optional<double> beta;  // [1/s]
    // Time until the deflection first falls to half the starting one.
    std::optional<double> halfTime;  // [s]

    // A trace that crosses zero oscillates, however few its swings.
    bool aperiodic() const { return zeroCrossings == 0; }
    bool operator==(const MeasuredValues &) const = default;
};

MeasuredValues measureRun(std::span<const double> kat);

// A trace measured as its points come: each crossing and turning point is
// worked out once, as soon as the points its interpolation leans on are there,
// so that a growing trace costs little per point. Gives what measureRun gives.
class TraceMeasurer {
public:
    // A whole trace: it starts at t = 0 with its first point.
    TraceMeasurer() = default;
    // A stretch of a trace under one setting, its first point at startTime,
    // the motion of that setting starting at theta0 [rad] (its half time is
    // the time the stretch falls to theta0 / 2).
    TraceMeasurer(double startTime, double theta0);

    // Takes in the points not seen yet; kat is the trace followed so far,
    // grown. True when what is settled changed.
    bool follow(std::span<const double> kat);
    // What is measured so far. While a trace grows, its last two points wait
    // for the ones after them; `complete` measures them as they are.
    MeasuredValues values(std::span<const double> kat, bool complete) const;

private:
    struct Events {
        std::vector<double> down, up;  // zero crossings in each direction [s], from the first point
        std::vector<Peak> peaks;
        std::optional<double> halfTime;
    };
    void scan(std::span<const double> kat, std::size_t from, std::size_t to, Events &events) const;

    double m_startTime = 0;
    std::optional<double> m_theta0;
    Events m_settled;
    std::size_t m_settledSteps = 0;
};

// The same quantities as the model's formulas give them.
struct ModelValues {
    double naturalPeriod;                 // T0 = 2 pi / omega0 [s]
    std::optional<double> dampedPeriod;   // Td = 2 pi / omega; none when omega = 0 or creeping [s]
    double beta;                          // [1/s]: beta of the oscillation, k * omega0 when creeping
    std::optional<double> decrement;      // beta * Td
    std::optional<double> halfTime;       // first time the model's angle is half theta0 [s]
};

ModelValues modelValues(const MotionSettings &settings);

// The angle of a trace at time t, interpolated between its samples; none
// outside the trace.
std::optional<double> angleAt(std::span<const double> kat, double t);

// Radians to degrees with the program's own pi, so that a trace starts at
// exactly its amplitude in degrees.
double toDegrees(double radians);
