// The run cycle for the web page: the page passes its settings and commands
// in, applies the state's enabled controls and timer, and copies what the
// pictures changed to its canvases.

#include "mainwindow/runcycle.h"
#include "web/entrychecks.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <vector>

using emscripten::val;

namespace {

RunCycle &cycle()
{
    static RunCycle instance;
    return instance;
}

// The changed area of a picture as canvas pixels (bytes R, G, B, A), kept
// until the next call for the same picture.
class ShownArea {
public:
    val take(Canvas &canvas)
    {
        const Rect area = canvas.takeChangedArea();
        if (area.isEmpty())
            return val::null();
        const PixelBuffer &pixels = canvas.pixels();
        m_rgba.resize(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()) * 4);
        std::uint8_t *out = m_rgba.data();
        for (int y = area.y(); y < area.y() + area.height(); ++y) {
            for (int x = area.x(); x < area.x() + area.width(); ++x) {
                const Rgb argb = pixels.pixel(x, y);
                *out++ = static_cast<std::uint8_t>(argb >> 16);
                *out++ = static_cast<std::uint8_t>(argb >> 8);
                *out++ = static_cast<std::uint8_t>(argb);
                *out++ = static_cast<std::uint8_t>(argb >> 24);
            }
        }
        val shown = val::object();
        shown.set("x", area.x());
        shown.set("y", area.y());
        shown.set("width", area.width());
        shown.set("height", area.height());
        shown.set("pixels", reinterpret_cast<std::uintptr_t>(m_rgba.data()));
        return shown;
    }

private:
    std::vector<std::uint8_t> m_rgba;
};

ShownArea wykres1Shown;
ShownArea wykres2Shown;

val changes()
{
    val both = val::object();
    both.set("wykres1", wykres1Shown.take(cycle().wykres1()));
    both.set("wykres2", wykres2Shown.take(cycle().wykres2()));
    return both;
}

val enabled()
{
    const EnabledControls on = cycle().enabled();
    val shown = val::object();
    shown.set("inputs", on.inputs);
    shown.set("startAndClear", on.startAndClear);
    shown.set("pauseAndResume", on.pauseAndResume);
    shown.set("timer", on.timer);
    shown.set("state", std::string(runStateName(cycle().state())));
    return shown;
}

// Start-up: the empty chart first, then the pendulum at its full amplitude.
void formCreate(int dlugosc, int wychyl, int tlumienie, int ruch)
{
    const MotionSettings settings = checkedSettings(dlugosc, wychyl, tlumienie, ruch);
    cycle().rys_tlo();
    cycle().rys_1(settings);
}

// "Start": false when a third trace is refused.
bool start()
{
    return cycle().start() != StartOutcome::Refused;
}

void clear(int dlugosc, int wychyl, int tlumienie, int ruch)
{
    cycle().clear(checkedSettings(dlugosc, wychyl, tlumienie, ruch));
}

void pause()
{
    cycle().pause();
}

void resume()
{
    cycle().resume();
}

// One tick: true when it changed the state (the run ended), so that the page
// looks at the enabled controls only then.
bool tick(int dlugosc, int wychyl, int tlumienie, int ruch)
{
    const MotionSettings settings = checkedSettings(dlugosc, wychyl, tlumienie, ruch);
    const RunState before = cycle().state();
    cycle().tick(settings);
    return cycle().state() != before;
}

// A new length or amplitude redraws the pendulum at the current time.
void redrawPendulum(int dlugosc, int wychyl, int tlumienie, int ruch)
{
    cycle().rys_1(checkedSettings(dlugosc, wychyl, tlumienie, ruch));
}

} // namespace

EMSCRIPTEN_BINDINGS(oscilora_runcycle)
{
    emscripten::constant("tickInterval", tickInterval);
    emscripten::function("formCreate", &formCreate);
    emscripten::function("start", &start);
    emscripten::function("clear", &clear);
    emscripten::function("pause", &pause);
    emscripten::function("resume", &resume);
    emscripten::function("tick", &tick);
    emscripten::function("redrawPendulum", &redrawPendulum);
    emscripten::function("enabled", &enabled);
    emscripten::function("changes", &changes);
}
