#include "model/measurement.h"

MeasuredValues measureRun(std::span<const double>)
{
    return {};
}

ModelValues modelValues(const MotionSettings &)
{
    return {};
}

std::optional<double> angleAt(std::span<const double>, double)
{
    return {};
}

double toDegrees(double radians)
{
    return static_cast<double>(radians * 180 / piApprox);
}
