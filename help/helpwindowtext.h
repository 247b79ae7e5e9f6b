#pragma once

#include <string_view>

// The fixed texts of the description and about windows, for every screen.
namespace helpwindowtext {

std::u16string_view descriptionCaption();  // "Opis programu"
std::u16string_view aboutCaption();        // "O programie"
std::u16string_view freeware();
std::u16string_view okButton();
std::u16string_view linkHint();            // shown over the home-page link

} // namespace helpwindowtext
