// The value labels the web page asks of the program's core as the sliders
// move, with the names screen readers give the sliders; the page only shows
// them. Its other texts come with its script (pagetexts.h).

#include "settings/sliderranges.h"
#include "web/exports/entrychecks.h"
#include "web/exports/pageanswer.h"
#include "web/json/pagetexts.h"

#include <emscripten/emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE const char *lengthValue(int dlugosc)
{
    requireInRange(sliderranges::dlugosc, dlugosc);
    return answer(pagetexts::lengthValue(dlugosc));
}

EMSCRIPTEN_KEEPALIVE const char *amplitudeValue(int wychyl)
{
    requireInRange(sliderranges::wychyl, wychyl);
    return answer(pagetexts::amplitudeValue(wychyl));
}

// change: 0 the slider moved, 1 the motion was chosen; shownLeft: where the label is.
EMSCRIPTEN_KEEPALIVE const char *dampingValue(int tlumienie, int ruch, int change, int shownLeft)
{
    requireInRange(sliderranges::tlumienie, tlumienie);
    requireInRange(sliderranges::ruch, ruch);
    return answer(pagetexts::dampingValue(change == 0 ? DampingChange::Slider : DampingChange::MotionChoice,
                                          tlumienie, ruch, shownLeft));
}

} // extern "C"
