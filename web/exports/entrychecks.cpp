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

void requireInRange(const SettingDescriptor &setting, int value)
{
    if (setting.contains(value))
        return;
    abandonStack();
    throwRangeError(setting.name.data(), static_cast<int>(setting.name.size()), value, setting.minimum,
                    setting.maximum);
}

namespace {

const SettingDescriptor &requireRow(std::string_view name, int index, bool sliderOnly)
{
    const int last = static_cast<int>(settingCount) - 1;
    if (index < 0 || index > last
        || (sliderOnly && settingTable[static_cast<std::size_t>(index)].kind != SettingControl::Slider)) {
        abandonStack();
        throwRangeError(name.data(), static_cast<int>(name.size()), index, 0, last);
    }
    return settingTable[static_cast<std::size_t>(index)];
}

} // namespace

const SettingDescriptor &requireSetting(int index)
{
    return requireRow("setting", index, false);
}

const SettingDescriptor &requireSlider(int index)
{
    return requireRow("slider", index, true);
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

MotionSettings checkedSettings(const SettingValues &values)
{
    for (std::size_t i = 0; i < settingCount; ++i)
        requireInRange(settingTable[i], values[i]);
    return settingsFrom(values);
}
