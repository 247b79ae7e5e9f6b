#pragma once

#include <string_view>

// The texts of the run cycle's commands, for every shell that offers them:
// the captions of the five commands and the message of the refused third start.
namespace runtexts {

inline constexpr std::u16string_view start = u"Start";
inline constexpr std::u16string_view wyczysc = u"Wyczyść";
inline constexpr std::u16string_view pauza = u"Pauza";
inline constexpr std::u16string_view kontynuacja = u"Kontynuacja";
inline constexpr std::u16string_view koniec = u"Koniec";

// Shown in an error message box when "Start" would begin a third trace.
inline constexpr std::u16string_view refusedStart =
    u"Możesz porównać tylko 2 przebiegi !  Wyczyść pole wykresu i nastepnie kontynuuj !";

} // namespace runtexts
