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

    // The settings: what their sliders say to screen readers, how a changed
    // setting is named, and the command line's options and their messages.
    LengthSliderName,
    LengthSliderDescription,
    AmplitudeSliderName,
    AmplitudeSliderDescription,
    DegreesOne,
    DegreesFew,
    DegreesMany,
    DampingSliderName,
    DampingSliderDescription,
    DampingOfDampedMotion,
    DampingOfCreepingMotion,
    MotionChoiceName,
    MotionChoiceDescription,
    DampedConditionName,
    DampedConditionDescription,
    CreepingConditionName,
    CreepingConditionDescription,
    SubscriptName,
    SubscriptDescription,
    PendulumPictureName,
    PendulumPictureDescription,
    PlotPictureName,
    PlotPictureDescription,
    LengthShown,
    AmplitudeShown,
    DampingShown,
    MotionShown,
    ShownSeparator,
    LengthOptionValue,
    LengthOptionMeaning,
    AmplitudeOptionValue,
    AmplitudeOptionMeaning,
    DampingOptionValue,
    DampingOptionMeaning,
    DampingOptionNote,
    MotionOptionValue,
    MotionOptionMeaning,
    StartOptionMeaning,
    CsvOptionValue,
    CsvOptionMeaning,
    PomiaryOptionMeaning,
    HelpOptionMeaning,
    UsageHead,
    UsageRange,
    UsageDefault,
    UsageWithoutWindow,
    UsageExample,
    CommandLineOptionName,
    AddressParameterName,
    SettingOutOfRange,
    ValueGiven,
    ValueMissing,
    FlagNotZeroOrOne,
    CsvNeedsFile,
    UnknownAddressParameter,
    UnknownOption,
    OptionTwoDashes,
    StrayArgument,
    SeeHelp,

    Count
};

inline constexpr std::size_t textKeyCount = std::size_t(TextKey::Count);
