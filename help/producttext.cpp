#include "help/producttext.h"

namespace producttext {

std::u16string_view programTitle()
{
    return u"" OSCILORA_PROGRAM_NAME;
}

std::u16string_view seriesLabel()
{
    return u"ZORVEL";
}

std::u16string_view owner()
{
    return u"Pracownia Oscilora";
}

std::u16string copyrightNotice()
{
    return u"© 2026 " + std::u16string(owner());
}

std::u16string_view homePageAddress()
{
    return u"www.oscilora.example.org";
}

std::string_view homePageLink()
{
    return "https://www.oscilora.example.org/";
}

std::u16string_view furtherReading()
{
    return u"Wykładów z fizyki (wykład 12: Drgania tłumione)";
}

std::vector<std::u16string> termsOfUse()
{
    const std::u16string program(programTitle());
    const std::u16string holder(owner());
    return {
        u"Program " + program + u" jest programem bezpłatnym (freeware).",
        u"Jego właścicielem jest " + holder + u'.',
        std::u16string(),
        u"Program można bezpłatnie używać i przekazywać innym",
        u"osobom, wyłącznie w jego obecnej postaci, bez zmian.",
        std::u16string(),
        u"Nie wolno go sprzedawać ani rozpowszechniać za opłatą.",
        std::u16string(),
        u"Właściciel programu nie ponosi odpowiedzialności",
        u"za szkody wynikłe z jego używania.",
    };
}

} // namespace producttext
