// The settings block the page writes its controls' values into, and the
// value labels it asks of the program's core as the settings change, with
// the names screen readers give the sliders; the page only shows them. Its
// other texts come with its script (pagetexts.h).

#include "web/exports/entrychecks.h"
#include "web/exports/exports.h"
#include "web/exports/pageanswer.h"
#include "web/json/pagetexts.h"

#include <emscripten/emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE SettingValues *Settings_new()
{
    return new SettingValues(valuesOf(defaultSettings()));
}

EMSCRIPTEN_KEEPALIVE const char *Settings_valueLabel(const SettingValues *values, int slider, int changed,
                                                     int shownLeft)
{
    const SettingDescriptor &shown = requireSlider(slider);
    const SettingDescriptor &moved = requireSetting(changed);
    return answer(pagetexts::valueLabel(shown, moved, checkedSettings(*values), shownLeft));
}

} // extern "C"
