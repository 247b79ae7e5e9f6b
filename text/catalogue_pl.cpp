#include "text/catalogue.h"
#include "text/catalogueentries.h"

namespace {

constexpr TextEntry polishEntries[] = {
    // The run cycle's commands.
    {TextKey::Start, u"Start"},
    {TextKey::Wyczysc, u"Wyczyść"},
    {TextKey::Pauza, u"Pauza"},
    {TextKey::Kontynuacja, u"Kontynuacja"},
    {TextKey::Koniec, u"Koniec"},
    // Shown in an error message box when "Start" would begin a third trace.
    {TextKey::RefusedStart, u"Możesz porównać tylko 2 przebiegi !  Wyczyść pole wykresu i nastepnie kontynuuj !"},
    // What a page shows where the window was after "Koniec", and its button
    // that starts the program afresh; a desktop program simply ends.
    {TextKey::ProgramEnded, u"Program został zakończony."},
    {TextKey::RestartProgram, u"Uruchom ponownie"},
    // The caption of the refused start's message box.
    {TextKey::ErrorCaption, u"Error"},

    // The main window. The captions marked "Symbol" are drawn in a Symbol
    // face, whose Latin letters show as Greek: "b" is β and "w" is ω.
    {TextKey::LengthCaption, u"długość wahadła [m]"},
    {TextKey::AmplitudeCaption, u"amplituda"},
    {TextKey::AmplitudeUnit, u"[deg]"},
    {TextKey::DampingCaption, u"tłumienie"},
    {TextKey::DampingUnitOpen, u"[b"},        // Symbol
    {TextKey::DampingUnitClose, u"/w  ]"},    // Symbol
    {TextKey::BetaAboveOmega, u"b > w"},      // Symbol
    {TextKey::BetaBelowOmega, u"b < w"},      // Symbol
    {TextKey::SubscriptZero, u"0"},
    {TextKey::MotionCaption, u"Ruch"},
    {TextKey::MotionDamped, u"drgający tłumiony"},
    {TextKey::MotionCreeping, u"pełzający (aperiodyczny)"},
    {TextKey::Pomoc, u"Pomoc"},
    {TextKey::OpisProgramu, u"Opis programu"},
    {TextKey::OProgramie, u"O programie"},

    // The settings. The sliders' names say their values as the value labels
    // show them; Greek letters are spelled out, as a speech synthesiser reads
    // the "Symbol"-face captions as the plain letters b and w.
    {TextKey::LengthSliderName, u"Długość wahadła: %1 m"},
    {TextKey::LengthSliderDescription, u"Suwak długości wahadła, od %1 do %2 m co %3 m."},
    {TextKey::AmplitudeSliderName, u"Amplituda: %1"},
    {TextKey::AmplitudeSliderDescription,
     u"Suwak amplitudy, czyli początkowego wychylenia wahadła, od %1 do %2 co 1 stopień."},
    // "stopień" agreeing with a whole number: 1; 2-4, 22-24, ... but not 12-14; the rest.
    {TextKey::DegreesOne, u"%1 stopień"},
    {TextKey::DegreesFew, u"%1 stopnie"},
    {TextKey::DegreesMany, u"%1 stopni"},
    {TextKey::DampingSliderName, u"Tłumienie, beta do omega zero: %1"},
    {TextKey::DampingSliderDescription,
     u"Suwak tłumienia ruchu %1: stosunek współczynnika tłumienia beta do częstości drgań własnych omega zero, "
     u"od %2 do %3."},
    {TextKey::DampingOfDampedMotion, u"drgającego tłumionego"},
    {TextKey::DampingOfCreepingMotion, u"pełzającego (aperiodycznego)"},
    {TextKey::MotionChoiceName, u"Rodzaj ruchu"},
    {TextKey::MotionChoiceDescription,
     u"Ruch drgający tłumiony, gdy beta jest mniejsze od omega zero, albo pełzający "
     u"(aperiodyczny), gdy beta jest większe od omega zero."},
    {TextKey::DampedConditionName, u"beta mniejsze od omega zero"},
    {TextKey::DampedConditionDescription,
     u"Warunek ruchu drgającego tłumionego: współczynnik tłumienia beta jest mniejszy od "
     u"częstości drgań własnych omega zero."},
    {TextKey::CreepingConditionName, u"beta większe od omega zero"},
    {TextKey::CreepingConditionDescription,
     u"Warunek ruchu pełzającego (aperiodycznego): współczynnik tłumienia beta jest większy "
     u"od częstości drgań własnych omega zero."},
    {TextKey::SubscriptName, u"zero, indeks dolny omega"},
    {TextKey::SubscriptDescription, u"Dolny indeks w zapisie: %1."},
    {TextKey::PendulumPictureName, u"Rysunek wahadła"},
    {TextKey::PendulumPictureDescription,
     u"Wahadło odchylone od pionu o kąt theta, ze strzałkami ciężaru Q i siły naciągu nici N."},
    {TextKey::PlotPictureName, u"Wykres wychylenia w czasie"},
    {TextKey::PlotPictureDescription,
     u"Kąt wychylenia theta w stopniach, od minus 30 do 30, w zależności od czasu t w "
     u"sekundach, od 0 do 10. Pierwszy przebieg jest czerwony, drugi niebieski."},
    // A changed setting as an exported trace names it: "l = 1 m, β/ω₀ = 0,3".
    {TextKey::LengthShown, u"l = %1 m"},
    {TextKey::AmplitudeShown, u"θ₀ = %1°"},
    {TextKey::DampingShown, u"β/ω₀ = %1"},
    {TextKey::MotionShown, u"ruch %1"},
    {TextKey::ShownSeparator, u", "},
    // The options, as --help lists them: each setting's value, what it means
    // (also in the message when its value is wrong) and what follows its range.
    {TextKey::LengthOptionValue, u"D"},
    {TextKey::LengthOptionMeaning, u"długość wahadła w decymetrach"},
    {TextKey::AmplitudeOptionValue, u"A"},
    {TextKey::AmplitudeOptionMeaning, u"amplituda początkowa w stopniach"},
    {TextKey::DampingOptionValue, u"T"},
    {TextKey::DampingOptionMeaning, u"tłumienie"},
    {TextKey::DampingOptionNote, u": stosunek β/ω₀ wynosi\nT/100 przy --ruch=0, (3T+200)/100 przy --ruch=1"},
    {TextKey::MotionOptionValue, u"M"},
    {TextKey::MotionOptionMeaning, u"0 ruch drgający tłumiony, 1 ruch pełzający"},
    {TextKey::StartOptionMeaning, u"od razu rozpoczyna pierwszy przebieg"},
    {TextKey::CsvOptionValue, u"PLIK"},
    {TextKey::CsvOptionMeaning, u"zapisuje przebieg z tymi ustawieniami jako CSV (PLIK „-”: na standardowe wyjście)"},
    {TextKey::PomiaryOptionMeaning, u"wypisuje tabelę pomiarów tego przebiegu"},
    {TextKey::HelpOptionMeaning, u"wypisuje ten opis"},
    {TextKey::UsageHead, u"Użycie: oscilora [opcje]\n\nUstawienia (jak suwaki i wybór ruchu w oknie):\n"},
    {TextKey::UsageRange, u", od %1 do %2"},
    {TextKey::UsageDefault, u" (domyślnie %1)"},
    {TextKey::UsageWithoutWindow, u"\nBez okna:\n"},
    {TextKey::UsageExample, u"\nPrzykład: %1 --start\n"},
    // The messages for a wrong option or address parameter.
    {TextKey::CommandLineOptionName, u"Opcja --%1"},
    {TextKey::AddressParameterName, u"Parametr %1 w adresie"},
    {TextKey::SettingOutOfRange, u"%1 przyjmuje liczbę całkowitą od %2 do %3 (%4)"},
    {TextKey::ValueGiven, u", a podano %1."},
    {TextKey::ValueMissing, u", a nie podano wartości."},
    {TextKey::FlagNotZeroOrOne, u"%1 przyjmuje wartość 0 lub 1, a podano %2."},
    {TextKey::CsvNeedsFile,
     u"Opcja --csv wymaga nazwy pliku (albo „-”, by pisać na standardowe wyjście), np. --csv=dane.csv."},
    {TextKey::UnknownAddressParameter, u"Nieznany parametr %1 w adresie. Adres przyjmuje parametry: %2."},
    {TextKey::UnknownOption, u"Nieznana opcja %1."},
    {TextKey::OptionTwoDashes, u" Opcje programu mają dwa myślniki: --%1."},
    {TextKey::StrayArgument, u"Nieoczekiwany argument %1: program przyjmuje tylko opcje."},
    {TextKey::SeeHelp, u" Opcje programu pokazuje: oscilora --help"},
};

constexpr auto polishTexts = textsByKey(polishEntries);

} // namespace

const Catalogue &polishCatalogue()
{
    // Polish spreadsheets read numbers with a decimal comma.
    static constexpr Catalogue polish{"pl", u',', polishTexts};
    return polish;
}
