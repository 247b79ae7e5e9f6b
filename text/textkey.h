#pragma once

#include <cstddef>
#include <cstdint>

// The name of every text the user meets. Each language's catalogue gives one
// text per name (text/catalogue_*.cpp); the shells look texts up by these
// names and never spell a text themselves. Grouped by where the text is met.
enum class TextKey : std::uint16_t {
    // The run cycle's commands, and what a refused start or an ended page says.
    Start,
    Wyczysc,
    Pauza,
    Kontynuacja,
    Koniec,
    RefusedStart,
    ProgramEnded,
    RestartProgram,
    ErrorCaption,

    // The main window's captions, its motion choice and its menu bar.
    LengthCaption,
    AmplitudeCaption,
    AmplitudeUnit,
    DampingCaption,
    DampingUnitOpen,
    DampingUnitClose,
    BetaAboveOmega,
    BetaBelowOmega,
    SubscriptZero,
    MotionCaption,
    MotionDamped,
    MotionCreeping,
    Pomoc,
    OpisProgramu,
    OProgramie,

    Count
};

inline constexpr std::size_t textKeyCount = std::size_t(TextKey::Count);
