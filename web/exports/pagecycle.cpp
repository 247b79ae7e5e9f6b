// The run cycle for the web page: the page owns one, passes its settings and
// commands in, applies the state's enabled controls and timer, and copies what
// the pictures changed to its canvases straight from the pictures' own pixels.

#include "web/exports/pagecycle.h"

#include "web/exports/entrychecks.h"
#include "web/exports/exports.h"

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

EMSCRIPTEN_KEEPALIVE const ShownPicture *RunCycle_shownPictures(PageRunCycle *page)
{
    return page->shown;
}

EMSCRIPTEN_KEEPALIVE bool RunCycle_takeChanges(PageRunCycle *page)
{
    const bool pendulum = takeChanges(page->shown[0], page->cycle.wykres1());
    const bool chart = takeChanges(page->shown[1], page->cycle.wykres2());
    return pendulum || chart;
}

EMSCRIPTEN_KEEPALIVE int RunCycle_state(PageRunCycle *page)
{
    return static_cast<int>(page->cycle.state());
}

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
