// The run cycle for the web page: the page passes its settings and commands
// in, applies the state's enabled controls and timer, and copies what the
// pictures changed to its canvases straight from the pictures' own pixels.

#include "mainwindow/runcycle.h"
#include "web/entrychecks.h"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace {

RunCycle &cycle()
{
    static RunCycle instance;
    return instance;
}

// Where the page finds a picture: the address of its pixels (bytes R, G, B,
// A, row after row), its size, and the area changed since the page last
// looked, empty when nothing changed. The page reads the fields through a
// view of the module's memory made once: the memory never grows.
struct ShownPicture {
    std::int32_t pixels;
    std::int32_t width;
    std::int32_t height;
    std::int32_t x;
    std::int32_t y;
    std::int32_t changedWidth;
    std::int32_t changedHeight;
};

ShownPicture shown[2];

bool takeChanges(ShownPicture &shown, Canvas &canvas)
{
    const PixelBuffer &pixels = canvas.pixels();
    Rect area = canvas.takeChangedArea();
    if (area.isEmpty())
        area = Rect();
    shown = {static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(pixels.bits())), pixels.width(),
             pixels.height(), area.x(), area.y(), area.width(), area.height()};
    return !area.isEmpty();
}

} // namespace

extern "C" {

// The pendulum's and the chart's fields, seven numbers each.
EMSCRIPTEN_KEEPALIVE const ShownPicture *shownPictures()
{
    return shown;
}

// Fills in what each picture changed since the last call; true when either did.
EMSCRIPTEN_KEEPALIVE bool takeChanges()
{
    const bool pendulum = takeChanges(shown[0], cycle().wykres1());
    const bool chart = takeChanges(shown[1], cycle().wykres2());
    return pendulum || chart;
}

// The state's number; the page has what each state enables (pagetexts.h).
EMSCRIPTEN_KEEPALIVE int runState()
{
    return static_cast<int>(cycle().state());
}

// Start-up: the empty chart first, then the pendulum at its full amplitude.
EMSCRIPTEN_KEEPALIVE void formCreate(int dlugosc, int wychyl, int tlumienie, int ruch)
{
    const MotionSettings settings = checkedSettings(dlugosc, wychyl, tlumienie, ruch);
    cycle().rys_tlo();
    cycle().rys_1(settings);
}

// "Start": false when a third trace is refused.
EMSCRIPTEN_KEEPALIVE bool startRun()
{
    return cycle().start() != StartOutcome::Refused;
}

EMSCRIPTEN_KEEPALIVE void clearRun(int dlugosc, int wychyl, int tlumienie, int ruch)
{
    cycle().clear(checkedSettings(dlugosc, wychyl, tlumienie, ruch));
}

EMSCRIPTEN_KEEPALIVE void pauseRun()
{
    cycle().pause();
}

EMSCRIPTEN_KEEPALIVE void resumeRun()
{
    cycle().resume();
}

// One tick: true when it changed the state (the run ended), so that the page
// looks at the enabled controls only then.
EMSCRIPTEN_KEEPALIVE bool tick(int dlugosc, int wychyl, int tlumienie, int ruch)
{
    const MotionSettings settings = checkedSettings(dlugosc, wychyl, tlumienie, ruch);
    const RunState before = cycle().state();
    cycle().tick(settings);
    return cycle().state() != before;
}

// A new length or amplitude redraws the pendulum at the current time.
EMSCRIPTEN_KEEPALIVE void redrawPendulum(int dlugosc, int wychyl, int tlumienie, int ruch)
{
    cycle().rys_1(checkedSettings(dlugosc, wychyl, tlumienie, ruch));
}

} // extern "C"
