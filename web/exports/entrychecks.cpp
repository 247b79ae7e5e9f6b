#include "web/exports/entrychecks.h"

#include "tools/chartcursor.h"

#include <emscripten/emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>

// compiler-rt's, which no header of emscripten's declares.
extern "C" void stackRestore(std::uintptr_t top);

// Thrown to the calling script.
EM_JS(void, throwRangeError, (const char *name, int nameLength, int value, int minimum, int maximum), {
    throw new RangeError(UTF8ToString(name, nameLength) + ' ' + value + ' is outside ' + minimum + '...' + maximum);
});

EM_JS(void, throwTimeError, (double t, double minimum, double maximum), {
    throw new RangeError('t ' + t + ' is outside ' + minimum + '...' + maximum);
});

namespace {

// A throw leaves the core's stack as it was, frames taken; the core is
// entered from the page's script one call at a time, so the throw abandons
// all of it: give it all back first.
void abandonStack()
{
    stackRestore(emscripten_stack_get_base());
}

} // namespace

void requireInRange(const SliderRange &range, int value)
{
    if (range.contains(value))
        return;
    abandonStack();
    throwRangeError(range.name.data(), static_cast<int>(range.name.size()), value, range.minimum, range.maximum);
}

void requireOnAxis(double t)
{
    // The ends of the axis, as the cursor's columns far off either side give them.
    const double start = chartcursor::timeAt(-1e6);
    const double end = chartcursor::timeAt(1e6);
    if (t >= start && t <= end)
        return;
    abandonStack();
    throwTimeError(t, start, end);
}

MotionSettings checkedSettings(int dlugosc, int wychyl, int tlumienie, int ruch)
{
    requireInRange(sliderranges::dlugosc, dlugosc);
    requireInRange(sliderranges::wychyl, wychyl);
    requireInRange(sliderranges::tlumienie, tlumienie);
    requireInRange(sliderranges::ruch, ruch);
    return MotionSettings{dlugosc, wychyl, tlumienie, ruch};
}
