#pragma once

#include <string_view>

// The texts of the run cycle's commands, for every shell that offers them:
// the captions of the five commands, the message of the refused third start
// and what follows "Koniec" in a page.
namespace runtexts {

inline constexpr std::u16string_view start = u"Start";
inline constexpr std::u16string_view wyczysc = u"Wyczyść";
inline constexpr std::u16string_view pauza = u"Pauza";
inline constexpr std::u16string_view kontynuacja = u"Kontynuacja";
inline constexpr std::u16string_view koniec = u"Koniec";

// Shown in an error message box when "Start" would begin a third trace.
inline constexpr std::u16string_view refusedStart =
    u"Możesz porównać tylko 2 przebiegi !  Wyczyść pole wykresu i nastepnie kontynuuj !";

// What a page shows where the window was after "Koniec", and its button that
// starts the program afresh; a desktop program simply ends.
inline constexpr std::u16string_view programEnded = u"Program został zakończony.";
inline constexpr std::u16string_view restartProgram = u"Uruchom ponownie";

} // namespace runtexts
