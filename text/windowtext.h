#pragma once

#include "text/textkey.h"

#include <span>
#include <string_view>

// The fixed texts of the main window, for every screen, by the names of the
// controls and menu entries that show them.
namespace windowtext {

struct ControlText {
    std::string_view name;
    TextKey key;  // its text as stored: "Symbol"-face captions in Latin letters
    bool symbolFace;
};

// The caption boxes; the settings' captions and value labels are in the
// setting table (settings/settingtable.h).
std::span<const ControlText> captions();
// The menu bar's entries, "Pomoc1" followed by the two entries under it.
std::span<const ControlText> menu();

// The text of a control or menu entry of the tables above.
std::u16string_view text(std::string_view name);

// The caption of the message box of a refused third start; its text is
// TextKey::RefusedStart.
std::u16string_view errorCaption();

} // namespace windowtext
