#include "model/measurement.h"

#include <algorithm>
#include <cmath>

namespace {

// The trace between its samples: the cubic through the four samples nearest
// to each interval (linear with fewer than four samples).
class Trace {
public:
    explicit Trace(std::span<const double> kat)
        : m_kat(kat)
    {
    }

    std::size_t size() const { return m_kat.size(); }
    double sample(std::size_t i) const { return m_kat[i]; }
    double end() const { return static_cast<double>(m_kat.size() - 1) * timeStep; }

    double at(double t) const
    {
        const double x = t / timeStep;
        const auto last = static_cast<std::ptrdiff_t>(m_kat.size()) - 1;
        const auto segment = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(std::floor(x)), 0, last - 1);
        if (m_kat.size() < 4) {
            const double u = x - static_cast<double>(segment);
            return m_kat[segment] + (m_kat[segment + 1] - m_kat[segment]) * u;
        }
        const std::ptrdiff_t first = std::clamp<std::ptrdiff_t>(segment - 1, 0, last - 3);
        double sum = 0;
        for (std::ptrdiff_t i = first; i < first + 4; ++i) {
            double weight = 1;
            for (std::ptrdiff_t j = first; j < first + 4; ++j)
                if (j != i)
                    weight *= (x - static_cast<double>(j)) / static_cast<double>(i - j);
            sum += weight * m_kat[i];
        }
        return sum;
    }

    // Where the trace takes the value level between samples i and i + 1,
    // which lie on either side of it.
    double crossing(std::size_t i, double level) const
    {
        double low = static_cast<double>(i) * timeStep;
        double high = low + timeStep;
        const bool rising = m_kat[i] < m_kat[i + 1];
        for (int step = 0; step < 50; ++step) {
            const double middle = (low + high) / 2;
            if ((at(middle) < level) == rising)
                low = middle;
            else
                high = middle;
        }
        return (low + high) / 2;
    }

    // The turning point near sample i, a local extremum of the samples.
    Peak turningPoint(std::size_t i) const
    {
        const double sign = m_kat[i] > m_kat[i - 1] ? 1 : -1;
        double low = static_cast<double>(i - 1) * timeStep;
        double high = static_cast<double>(i + 1) * timeStep;
        for (int step = 0; step < 60; ++step) {
            const double a = low + (high - low) / 3;
            const double b = high - (high - low) / 3;
            if (sign * at(a) < sign * at(b))
                low = a;
            else
                high = b;
        }
        const double t = (low + high) / 2;
        return {t, at(t)};
    }

private:
    std::span<const double> m_kat;
};

// The period from the zero crossings in each direction: the mean interval
// between successive crossings one way; lacking those, twice the interval
// between the crossing down and the one up, as the zeros of
// e^(-beta t) cos(omega t) lie half a period apart.
void measurePeriod(const std::vector<double> &down, const std::vector<double> &up, MeasuredValues &measured)
{
    double sum = 0;
    std::size_t count = 0;
    for (const auto *list : {&down, &up}) {
        if (list->size() < 2)
            continue;
        sum += list->back() - list->front();
        count += list->size() - 1;
    }
    if (count > 0) {
        measured.period = sum / static_cast<double>(count);
        measured.periodBasis = PeriodBasis::fullPeriods;
        measured.periodIntervals = count;
    } else if (!down.empty() && !up.empty()) {
        measured.period = 2 * std::abs(up.front() - down.front());
        measured.periodBasis = PeriodBasis::halfPeriod;
        measured.periodIntervals = 1;
    }
}

} // namespace

TraceMeasurer::TraceMeasurer(double startTime, double theta0)
    : m_startTime(startTime)
    , m_theta0(theta0)
{
}

// Step i looks at the segment from point i to i + 1 for crossings and at
// point i for a turning point. The cubic of segment i leans on points i - 1 to
// i + 2, so the step is settled once the trace has point i + 2.

void TraceMeasurer::scan(std::span<const double> kat, std::size_t from, std::size_t to, Events &events) const
{
    const Trace trace(kat);
    const double half = m_theta0.value_or(kat[0]) / 2;
    for (std::size_t i = from; i < to; ++i) {
        if (kat[i] > 0 && kat[i + 1] <= 0)
            events.down.push_back(trace.crossing(i, 0));
        else if (kat[i] <= 0 && kat[i + 1] > 0)
            events.up.push_back(trace.crossing(i, 0));
        if (!events.halfTime && kat[i] > half && kat[i + 1] <= half)
            events.halfTime = m_startTime + trace.crossing(i, half);
        if (i == 0)
            continue;
        const bool maximum = kat[i] > kat[i - 1] && kat[i] >= kat[i + 1];
        const bool minimum = kat[i] < kat[i - 1] && kat[i] <= kat[i + 1];
        if (maximum || minimum) {
            const Peak peak = trace.turningPoint(i);
            events.peaks.push_back({m_startTime + peak.time, peak.angle});
        }
    }
}

bool TraceMeasurer::follow(std::span<const double> kat)
{
    // With fewer than four points the interpolation is still a line.
    const std::size_t settled = kat.size() >= 4 ? kat.size() - 2 : 0;
    if (settled <= m_settledSteps)
        return false;
    const std::size_t events = m_settled.down.size() + m_settled.up.size() + m_settled.peaks.size();
    const bool halfTime = m_settled.halfTime.has_value();
    scan(kat, m_settledSteps, settled, m_settled);
    m_settledSteps = settled;
    return m_settled.down.size() + m_settled.up.size() + m_settled.peaks.size() != events
           || m_settled.halfTime.has_value() != halfTime;
}

MeasuredValues TraceMeasurer::values(std::span<const double> kat, bool complete) const
{
    Events events = m_settled;
    if (complete && kat.size() >= 2)
        scan(kat, m_settledSteps, kat.size() - 1, events);

    MeasuredValues measured;
    measured.peaks = std::move(events.peaks);
    measured.zeroCrossings = events.down.size() + events.up.size();
    measurePeriod(events.down, events.up, measured);
    // A period apart the turning points are on the same side.
    if (measured.peaks.size() >= 3) {
        double sum = 0;
        for (std::size_t i = 0; i + 2 < measured.peaks.size(); ++i)
            sum += std::log(measured.peaks[i].angle / measured.peaks[i + 2].angle);
        measured.decrement = sum / static_cast<double>(measured.peaks.size() - 2);
    }
    if (measured.period && measured.decrement)
        measured.beta = *measured.decrement / *measured.period;
    measured.halfTime = events.halfTime;
    return measured;
}

MeasuredValues measureRun(std::span<const double> kat)
{
    TraceMeasurer measurer;
    measurer.follow(kat);
    return measurer.values(kat, true);
}

ModelValues modelValues(const MotionSettings &settings)
{
    const DerivedQuantities derived = derivedQuantities(settings);
    ModelValues model{};
    model.naturalPeriod = derived.naturalPeriod;
    model.dampedPeriod = derived.dampedPeriod;
    model.beta = derived.beta;
    if (model.dampedPeriod)
        model.decrement = model.beta * *model.dampedPeriod;

    // The model's own angle, followed until it first falls to half theta0.
    const double half = evaluateMotion(settings, 0).kat / 2;
    constexpr double scanStep = 1.0 / 64;
    constexpr double scanLimit = 1000;
    for (double t = scanStep; t < scanLimit; t += scanStep) {
        if (evaluateMotion(settings, t).kat > half)
            continue;
        double low = t - scanStep;
        double high = t;
        for (int step = 0; step < 50; ++step) {
            const double middle = (low + high) / 2;
            (evaluateMotion(settings, middle).kat > half ? low : high) = middle;
        }
        model.halfTime = (low + high) / 2;
        break;
    }
    return model;
}

std::optional<double> angleAt(std::span<const double> kat, double t)
{
    const Trace trace(kat);
    if (kat.empty() || t < 0 || t > trace.end() + 1e-9)
        return {};
    if (kat.size() == 1)
        return kat[0];
    return trace.at(std::min(t, trace.end()));
}

double toDegrees(double radians)
{
    return static_cast<double>(radians * 180 / piApprox);
}
