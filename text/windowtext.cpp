/*
 * Pairs the main window's controls and menu entries with catalogue keys in two constant tables.
 * Callers either walk a table through its span or ask for one text by the control's name. The
 * tables hold keys and not strings, so the words themselves are fetched from the catalogue at each
 * call.
 */
#include "text/windowtext.h"

#include "text/catalogue.h"

#include <array>

namespace windowtext {

namespace {

constexpr bool symbol = true;
constexpr bool plain = false;

constexpr std::array captionTable{
    ControlText{"Memo1", TextKey::BetaAboveOmega, symbol},
    ControlText{"Memo2", TextKey::SubscriptZero, plain},
    ControlText{"Memo3", TextKey::BetaBelowOmega, symbol},
    ControlText{"Memo4", TextKey::SubscriptZero, plain},
};

constexpr std::array menuTable{
    ControlText{"Start1", TextKey::Start, plain},
    ControlText{"Wyczy1", TextKey::Wyczysc, plain},
    ControlText{"Pauza1", TextKey::Pauza, plain},
    ControlText{"Kontynuacja1", TextKey::Kontynuacja, plain},
    ControlText{"Koniec1", TextKey::Koniec, plain},
    ControlText{"Pomoc1", TextKey::Pomoc, plain},
    ControlText{"Opisprogramu1", TextKey::OpisProgramu, plain},
    ControlText{"Oprogramie1", TextKey::OProgramie, plain},
};

} // namespace

std::span<const ControlText> captions()
{
    return captionTable;
}

std::span<const ControlText> menu()
{
    return menuTable;
}

std::u16string_view text(std::string_view name)
{
    // Captions are searched before the menu and the first match wins; a name in neither gives an
    // empty view.
    for (const std::span<const ControlText> table : {captions(), menu()}) {
        for (const ControlText &entry : table) {
            if (entry.name == name)
                return ::text(entry.key);
        }
    }
    return {};
}

std::u16string_view errorCaption()
{
    return ::text(TextKey::ErrorCaption);
}

} // namespace windowtext
