#include "help/helpwindowtext.h"

#include "text/catalogue.h"

namespace helpwindowtext {

// The windows' captions are the menu entries that open them.
std::u16string_view descriptionCaption()
{
    return text(TextKey::OpisProgramu);
}

std::u16string_view aboutCaption()
{
    return text(TextKey::OProgramie);
}

std::u16string_view freeware()
{
    return text(TextKey::Freeware);
}

std::u16string_view okButton()
{
    return text(TextKey::OkButton);
}

std::u16string_view linkHint()
{
    return text(TextKey::LinkHint);
}

} // namespace helpwindowtext
