#pragma once

#include "settings/valuelabels.h"

#include <string>
#include <string_view>

// What the page shows of the core's texts, as JSON texts (jsontext.h).
namespace pagetexts {

// Everything the page needs from its start, the same on every load: its
// texts, the sliders' ranges and the value labels at the sliders' first
// values, what each run state enables, the caption boxes' limit and the
// timer's interval, and the start-up pictures (startpictures.h). The build writes
// it into the page's script (pagesetupmain.cpp), so that the page takes it
// without running the code that makes it.
std::string pageSetup();

// A slider's value label after a change of the setting `changed`, its left
// edge (now shownLeft) and text, and the name and description screen readers
// give the slider; for settings in range.
std::string valueLabel(const SettingDescriptor &slider, const SettingDescriptor &changed,
                       const MotionSettings &settings, int shownLeft);

} // namespace pagetexts
