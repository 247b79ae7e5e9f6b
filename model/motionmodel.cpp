#include "model/motionmodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The intermediate expressions are evaluated in extended precision and each
// derived quantity is stored as a double. With that, beta = (T / 100) * omega0 is
// exactly omega0 at T = 100 for every length, so critical damping gives omega = 0.
DerivedQuantities derivedQuantities(const MotionSettings &s)
{
    DerivedQuantities d{};
    d.length = static_cast<double>(static_cast<long double>(s.dlugosc) / 10);
    d.omega0 = static_cast<double>(std::sqrt(gravity / d.length));
    d.theta0 = static_cast<double>(static_cast<long double>(s.wychyl) * piApprox / 180);
    d.beta = static_cast<double>(exactDampingRatio(s.tlumienie, s.ruch) * d.omega0);
    if (s.ruch == 0) {
        // Rounding must never make the radicand negative; a difference below
        // zero means omega = 0.
        const long double w0 = d.omega0;
        const long double b = d.beta;
        d.omega = static_cast<double>(std::sqrt(std::max(w0 * w0 - b * b, 0.0L)));
    }
    constexpr long double fullTurn = 2 * std::numbers::pi_v<long double>;
    d.naturalPeriod = static_cast<double>(fullTurn / d.omega0);
    if (d.omega > 0)
        d.dampedPeriod = static_cast<double>(fullTurn / d.omega);
    return d;
}

namespace {

double endTime(const MotionSettings &s, const DerivedQuantities &d)
{
    if (s.ruch == 1 || d.beta == 0)
        return maxRunTime;
    // Envelope 3A*exp(-beta t) in plot pixels shrinks to one pixel at ln(3A)/beta;
    // the run goes on for one more second.
    const auto tau = static_cast<double>(std::log(3.0L * s.wychyl) / d.beta + 1);
    return std::min(tau, maxRunTime);
}

} // namespace

long double exactDampingRatio(int tlumienie, int ruch)
{
    if (ruch == 1)
        return (3.0L * tlumienie + 200) / 100;
    return static_cast<long double>(tlumienie) / 100;
}

double dampingRatio(int tlumienie, int ruch)
{
    return static_cast<double>(exactDampingRatio(tlumienie, ruch));
}

double runEndTime(const MotionSettings &settings)
{
    return endTime(settings, derivedQuantities(settings));
}

MotionState evaluateMotion(const MotionSettings &settings, double czas)
{
    const DerivedQuantities d = derivedQuantities(settings);
    const long double t = czas;
    long double theta = 0;
    if (settings.ruch == 1) {
        // Creeping motion: k = beta / omega0; only the slower mode
        // exp(-(k - sqrt(k^2 - 1)) omega0 t) is kept.
        const long double kk = dampingRatio(settings.tlumienie, 1);
        theta = d.theta0 * std::exp(-(kk - std::sqrt(kk * kk - 1)) * d.omega0 * t);
    } else {
        // Damped oscillation.
        const long double b = d.beta;
        theta = d.theta0 * std::exp(-b * t) * std::cos(d.omega * t);
    }
    return MotionState{static_cast<double>(theta), czas > endTime(settings, d), d.length};
}
