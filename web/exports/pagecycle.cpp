// The run cycle for the web page: the page owns one, passes its settings and
// commands in, applies the state's enabled controls and timer, and copies what
// the pictures changed to its canvases straight from the pictures' own pixels.

#include "web/exports/pagecycle.h"

#include "web/exports/entrychecks.h"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace {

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

// Each operation of RunCycle under its own name, for the page's one object.
extern "C" {

EMSCRIPTEN_KEEPALIVE PageRunCycle *RunCycle_new()
{
    return new PageRunCycle;
}

// The pendulum's and the chart's fields, seven numbers each.
EMSCRIPTEN_KEEPALIVE const ShownPicture *RunCycle_shownPictures(PageRunCycle *page)
{
    return page->shown;
}

// Fills in what each picture changed since the last call; true when either did.
EMSCRIPTEN_KEEPALIVE bool RunCycle_takeChanges(PageRunCycle *page)
{
    const bool pendulum = takeChanges(page->shown[0], page->cycle.wykres1());
    const bool chart = takeChanges(page->shown[1], page->cycle.wykres2());
    return pendulum || chart;
}

// The state's number; the page has what each state enables (pagetexts.h).
EMSCRIPTEN_KEEPALIVE int RunCycle_state(PageRunCycle *page)
{
    return static_cast<int>(page->cycle.state());
}

// "Start": false when a third trace is refused.
EMSCRIPTEN_KEEPALIVE bool RunCycle_start(PageRunCycle *page)
{
    return page->cycle.start() != StartOutcome::Refused;
}

EMSCRIPTEN_KEEPALIVE void RunCycle_clear(PageRunCycle *page, const SettingValues *settings)
{
    page->cycle.clear(checkedSettings(*settings));
}

EMSCRIPTEN_KEEPALIVE void RunCycle_pause(PageRunCycle *page)
{
    page->cycle.pause();
}

EMSCRIPTEN_KEEPALIVE void RunCycle_resume(PageRunCycle *page)
{
    page->cycle.resume();
}

// One tick: true when it changed the state (the run ended), so that the page
// looks at the enabled controls only then.
EMSCRIPTEN_KEEPALIVE bool RunCycle_tick(PageRunCycle *page, const SettingValues *values)
{
    const MotionSettings settings = checkedSettings(*values);
    const RunState before = page->cycle.state();
    page->cycle.tick(settings);
    return page->cycle.state() != before;
}

EMSCRIPTEN_KEEPALIVE void RunCycle_rys_1(PageRunCycle *page, const SettingValues *settings)
{
    page->cycle.rys_1(checkedSettings(*settings));
}

EMSCRIPTEN_KEEPALIVE void RunCycle_rys_tlo(PageRunCycle *page)
{
    page->cycle.rys_tlo();
}

} // extern "C"
