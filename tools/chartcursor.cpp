/*
 * Turns a position on the chart into a time, and a time into the text shown for it. The column
 * mapping comes from chartframe and the angles from the recorded runs. No state is kept here: the
 * cursor's time and the two marks are passed in at each call.
 */
#include "tools/chartcursor.h"

#include "drawing/chartframe.h"
#include "model/measurement.h"
#include "text/catalogue.h"
#include "text/numberformat.h"
#include "tools/measurementtable.h"

#include <algorithm>
#include <cmath>

namespace chartcursor {

int xAt(double t)
{
    return static_cast<int>(std::lround(chartframe::columnAt(t)));
}

double timeAt(double x)
{
    return std::clamp(chartframe::timeAtColumn(x), 0.0, chartframe::axisEnd);
}

// At 2.4 steps, one tick right gives floor 2 and lands on 3; one left gives ceil 3 and lands on 2.
// The 1e-9 absorbs rounding: 2.9999999999 counts as 3, so a right step reaches 4 and does not
// stick.
double step(double t, int ticks)
{
    // From wherever the pointer left it, to the next tick in that direction.
    const double tick = ticks > 0 ? std::floor(t / timeStep + 1e-9) : std::ceil(t / timeStep - 1e-9);
    return std::clamp((tick + ticks) * timeStep, 0.0, chartframe::axisEnd);
}

std::u16string readout(const ChartRuns &runs, double t, char16_t decimalPoint)
{
    std::u16string shown = filledText(TextKey::CursorTime, {fixedText(t, 3, decimalPoint)});
    for (const ChartRun &run : runs.runs()) {
        const std::optional<double> angle = angleAt(run.kat, t);
        const std::u16string value = angle ? filledText(TextKey::Degrees, {fixedText(toDegrees(*angle), 2, decimalPoint)})
                                           : std::u16string(text(TextKey::NoValue));
        // The traces' readings apart by three spaces, in any language.
        shown += u"   ";
        shown += filledText(TextKey::CursorAngle, {measurementtexts::traceName(run.colour), value});
    }
    return shown;
}

std::u16string interval(std::optional<double> first, std::optional<double> second, char16_t decimalPoint)
{
    // The difference is signed: marks at 2 s and then 0.5 s give -1.5 s.
    if (!first || !second)
        return {};
    return filledText(TextKey::CursorInterval, {fixedText(*second, 3, decimalPoint), fixedText(*first, 3, decimalPoint),
                                                fixedText(*second - *first, 3, decimalPoint)});
}

} // namespace chartcursor
