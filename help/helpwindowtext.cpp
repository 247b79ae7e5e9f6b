#include "help/helpwindowtext.h"

namespace helpwindowtext {

std::u16string_view descriptionCaption()
{
    return u"Opis programu";
}

std::u16string_view aboutCaption()
{
    return u"O programie";
}

std::u16string_view freeware()
{
    return u"Freeware";
}

std::u16string_view okButton()
{
    return u"OK";
}

std::u16string_view linkHint()
{
    return u"Połącz się ze stroną internetową";
}

} // namespace helpwindowtext
