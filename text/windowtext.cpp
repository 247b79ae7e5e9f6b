#include "text/windowtext.h"

#include "text/runtexts.h"

#include <array>

namespace windowtext {

namespace {

constexpr bool symbol = true;
constexpr bool plain = false;

constexpr std::array captionTable{
    ControlText{"Label2", u"długość wahadła [m]", plain},
    ControlText{"Label8", u"amplituda", plain},
    ControlText{"Label6", u"[deg]", plain},
    ControlText{"Label7", u"tłumienie", plain},
    ControlText{"Label1", u"[b", symbol},
    ControlText{"beta", u"/w  ]", symbol},
    ControlText{"Label3", u"0", plain},
    ControlText{"Memo1", u"b > w", symbol},
    ControlText{"Memo2", u"0", plain},
    ControlText{"Memo3", u"b < w", symbol},
    ControlText{"Memo4", u"0", plain},
};

constexpr std::array motionTable{
    ControlText{"opcje1", u"Ruch", plain},
    ControlText{"opcje1_0", u"drgający tłumiony", plain},
    ControlText{"opcje1_1", u"pełzający (aperiodyczny)", plain},
};

constexpr std::array menuTable{
    ControlText{"Start1", runtexts::start, plain},
    ControlText{"Wyczy1", runtexts::wyczysc, plain},
    ControlText{"Pauza1", runtexts::pauza, plain},
    ControlText{"Kontynuacja1", runtexts::kontynuacja, plain},
    ControlText{"Koniec1", runtexts::koniec, plain},
    ControlText{"Pomoc1", u"Pomoc", plain},
    ControlText{"Opisprogramu1", u"Opis programu", plain},
    ControlText{"Oprogramie1", u"O programie", plain},
};

} // namespace

std::span<const ControlText> captions()
{
    return captionTable;
}

std::span<const ControlText> motionChoice()
{
    return motionTable;
}

std::span<const ControlText> menu()
{
    return menuTable;
}

std::u16string_view text(std::string_view name)
{
    for (const std::span<const ControlText> table : {captions(), motionChoice(), menu()}) {
        for (const ControlText &entry : table) {
            if (entry.name == name)
                return entry.text;
        }
    }
    return {};
}

std::u16string_view errorCaption()
{
    return u"Error";
}

} // namespace windowtext
