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

    // The chart's context menu; the last entry differs: a page copies a
    // link, the desktop program a command.
    {TextKey::ToolMeasurements, u"Pomiary…"},
    {TextKey::ToolSaveCsv, u"Zapisz dane (CSV)…"},
    {TextKey::ToolSavePng, u"Zapisz wykres (PNG)…"},
    {TextKey::ToolCopyData, u"Kopiuj dane"},
    {TextKey::ToolCopyLink, u"Kopiuj link do ustawień"},
    {TextKey::ToolCopyCommand, u"Kopiuj polecenie z ustawieniami"},
    // The desktop program's file dialogs; %1 is the file's name.
    {TextKey::SaveCsvCaption, u"Zapisz dane (CSV)"},
    {TextKey::SavePngCaption, u"Zapisz wykres (PNG)"},
    {TextKey::CsvFilter, u"Dane CSV (*.csv)"},
    {TextKey::PngFilter, u"Obraz PNG (*.png)"},
    {TextKey::CannotWrite, u"Nie można zapisać pliku: %1"},
    // Under the "Pomiary" table until the pointer is over the chart, and
    // until two clicks; the table's context menu copies the selected cells.
    {TextKey::CursorHint, u"Wskaż wykres, aby odczytać kąty (strzałki: o krok)."},
    {TextKey::IntervalHint, u"Dwa kliknięcia na wykresie mierzą Δt."},
    {TextKey::CopyCells, u"Kopiuj"},
    {TextKey::MeasurementsTitle, u"Pomiary"},
    {TextKey::NoRuns, u"Na wykresie nie ma jeszcze żadnego przebiegu. Naciśnij „Start”."},
    // A trace by the colour it has on the chart.
    {TextKey::TraceRed, u"czerwony"},
    {TextKey::TraceBlue, u"niebieski"},
    {TextKey::TraceBlack, u"czarny"},
    {TextKey::TraceOther, u"przebieg"},
    // The "Pomiary" table: its corner, a run's column (%1 its trace's name)
    // and the rows' headers.
    {TextKey::MeasurementsCorner, u"Wielkość"},
    {TextKey::RunColumn, u"Przebieg %1"},
    {TextKey::RowLength, u"Długość wahadła l [m]"},
    {TextKey::RowAmplitude, u"Amplituda początkowa θ₀ [°]"},
    {TextKey::RowDamping, u"Tłumienie β/ω₀"},
    {TextKey::RowMotion, u"Ruch"},
    {TextKey::RowMeasuredMotion, u"Pomiar: rodzaj ruchu"},
    {TextKey::RowMeasuredPeriod, u"Pomiar: okres T [s]"},
    {TextKey::RowPeriodBasis, u"Pomiar: okres T wyznaczony z"},
    {TextKey::RowPeaks, u"Pomiar: kolejne amplitudy [°]"},
    {TextKey::RowMeasuredDecrement, u"Pomiar: dekrement logarytmiczny Λ"},
    {TextKey::RowMeasuredBeta, u"Pomiar: współczynnik tłumienia β = Λ/T [1/s]"},
    {TextKey::RowMeasuredHalfTime, u"Pomiar: czas spadku wychylenia do połowy [s]"},
    {TextKey::RowNaturalPeriod, u"Model: okres własny T₀ = 2π√(l/g) [s]"},
    {TextKey::RowDampedPeriod, u"Model: okres drgań tłumionych T = 2π/ω [s]"},
    {TextKey::RowModelDecrement, u"Model: dekrement logarytmiczny Λ = βT"},
    {TextKey::RowModelBeta, u"Model: współczynnik tłumienia β [1/s]"},
    {TextKey::RowModelHalfTime, u"Model: czas spadku wychylenia do połowy [s]"},
    // The table's cells: the kind of motion measured, a value not known, how
    // the period was found (%1 the number of periods), the amplitudes' list.
    {TextKey::MeasuredOscillation, u"drgania"},
    {TextKey::MeasuredAperiodic, u"ruch aperiodyczny"},
    {TextKey::NoValue, u"—"},
    {TextKey::PeriodsOne, u"%1 okresu"},
    {TextKey::PeriodsMany, u"%1 okresów"},
    {TextKey::HalfPeriod, u"półokresu (× 2)"},
    {TextKey::PeaksSeparator, u"; "},
    // A time and an angle (%1 the number); a stretch of a run whose settings
    // changed, from its start time %1, with its cell %2: "od 0,000 s: 0,5 | od 2,333 s: 1".
    {TextKey::Seconds, u"%1 s"},
    {TextKey::Degrees, u"%1°"},
    {TextKey::StretchFrom, u"od %1: %2"},
    {TextKey::StretchSeparator, u" | "},
    // The CSV file's and the clipboard's headers; %1 is a trace's name.
    {TextKey::CsvTime, u"t [s]"},
    {TextKey::CsvAngle, u"θ %1 [°]"},
    {TextKey::CsvChange, u"zmiana ustawień %1"},
    // The chart's cursor: the time %1, a trace %1 with its angle %2, and the
    // interval between two marks, %1 − %2 = %3.
    {TextKey::CursorTime, u"t = %1 s"},
    {TextKey::CursorAngle, u"%1: θ = %2"},
    {TextKey::CursorInterval, u"Δt = %1 s − %2 s = %3 s"},

    // The about window. %1 is the owner; the terms of use, line by line,
    // name the program (%1) and its owner (%2).
    {TextKey::Freeware, u"Freeware"},
    {TextKey::OkButton, u"OK"},
    {TextKey::LinkHint, u"Połącz się ze stroną internetową"},
    {TextKey::SeriesLabel, u"ZORVEL"},
    {TextKey::Owner, u"Pracownia Oscilora"},
    {TextKey::CopyrightNotice, u"© 2026 %1"},
    {TextKey::TermsOfUse, u"Program %1 jest programem bezpłatnym (freeware).\n"
                          u"Jego właścicielem jest %2.\n"
                          u"\n"
                          u"Program można bezpłatnie używać i przekazywać innym\n"
                          u"osobom, wyłącznie w jego obecnej postaci, bez zmian.\n"
                          u"\n"
                          u"Nie wolno go sprzedawać ani rozpowszechniać za opłatą.\n"
                          u"\n"
                          u"Właściciel programu nie ponosi odpowiedzialności\n"
                          u"za szkody wynikłe z jego używania."},
    // Lecture notes the description points to.
    {TextKey::FurtherReading, u"Wykładów z fizyki (wykład 12: Drgania tłumione)"},
    // The description, its prose in the order it is read; the formulas
    // between the pieces are in help/descriptiontext.cpp.
    {TextKey::DescriptionResistance,
     u"W przypadku drgan mechanicznych ciała w ośrodku, oprócz "
     u"siły sprężystości F = -kx mamy do czynienia z siłą oporu "
     u"ośrodka hamującą (tlumiącą) ruch cząstki. Siła oporu ma "
     u"zwrot przeciwny do prędkości i w najprostszej postaci "
     u"jest wprost proporcjonalna do prędkości F"},
    {TextKey::DescriptionResistanceSubscript, u"op "},
    {TextKey::DescriptionProportional, u" v. Współczynnik proporcjonalności nazywany jest "},
    {TextKey::DescriptionDampingCoefficient, u"współczynnikiem tłumienia "},
    {TextKey::DescriptionDampedResult, u"W wyniku tłumienia otrzymujemy "},
    {TextKey::DescriptionDampedOscillations, u"drgania okresowo zmienne tłumione "},
    {TextKey::DescriptionDampedForm, u"postaci x = Aexp(-"},
    {TextKey::DescriptionAmplitudeDecays,
     u"t). Amplituda takich drgan maleje wykładniczo z czasem. Również czestość drgan tłumionych "},
    {TextKey::DescriptionSlowerThanFree, u"jest mniejsza od częstości drgan swobodnych "},
    {TextKey::DescriptionWeakDamping, u"Powyższe rozważania dotyczą przypadku \"słabego tłumienia\" tj. "},
    {TextKey::DescriptionOtherwise, u"W przeciwnym razie ruch nie jest już ruchem drgającym ale "},
    {TextKey::DescriptionCreepingMotion, u"ruchem pełzającym (aperiodycznym)"},
    {TextKey::DescriptionSentenceEnd, u". "},
    {TextKey::DescriptionProgramOpening, u"Program pozwala śledzić ruch wahadła matematycznego w "},
    {TextKey::DescriptionProgramLets,
     u"zależności od wielkości tłumienia. Wartość współczynnika tłumienia jak i "
     u"długość wahadła i amplitudę drgan można zmieniać za pomocą odpowiednich "},
    {TextKey::DescriptionSliders, u"suwaków"},
    {TextKey::DescriptionDependingOn, u". W zależności od wybranej "},
    {TextKey::DescriptionOption, u"opcji "},
    {TextKey::DescriptionObserve, u"można obserwować ruch drgający tłumiony lub pełzający. Na "},
    {TextKey::DescriptionChart, u"wykresie "},
    {TextKey::DescriptionCompare, u"można porównać dwa przebiegi wychylenia od czasu. Polecenie "},
    {TextKey::DescriptionPauseCommand, u"Pauza, "},
    {TextKey::DescriptionPause, u"z menu programu, pozwala zatrzymać program w dowolnej chwili. Polecenie "},
    {TextKey::DescriptionContinueCommand, u"Kontynuacja "},
    {TextKey::DescriptionContinue, u"pozwala na dalsze wykonywanie programu. "},
    // %1 is the lecture notes; the home page's address follows.
    {TextKey::DescriptionFurtherReading,
     u"Więcej na temat drgan tłumionych możesz dowiedzieć się z %1 dostępnych na stronie internetowej "},
    {TextKey::DescriptionEnd, u"."},

    // The desktop program's messages on the terminal. A file not written
    // (%1 where, %2 why), and why, by the system's error (%1 its number).
    {TextKey::CannotWriteStandardOutput, u"Nie można pisać na standardowe wyjście"},
    {TextKey::WriteFailure, u"%1 (%2)"},
    {TextKey::NoSpace, u"Brak miejsca na dysku"},
    {TextKey::FileTooLarge, u"Plik przekroczyłby dozwolony rozmiar"},
    {TextKey::IsFolder, u"To jest folder"},
    {TextKey::NoPermission, u"Brak uprawnień"},
    {TextKey::ReadOnlyDisk, u"Dysk jest tylko do odczytu"},
    {TextKey::NoSuchFolder, u"Nie ma takiego folderu"},
    {TextKey::NotAFolder, u"Część ścieżki nie jest folderem"},
    {TextKey::NameTooLong, u"Za długa nazwa pliku"},
    {TextKey::DeviceError, u"Błąd urządzenia"},
    {TextKey::SystemError, u"Błąd systemu nr %1"},
    // No screen to show the window on: none named, the displays tried (%1)
    // not reached, a platform (%1) unknown with the ones there are (%2), a
    // screen (%1) of %2 bits per pixel where %3 are needed.
    {TextKey::NoDisplayNamed,
     u"potrzebny jest ekran graficzny, a żaden nie jest dostępny (nie ustawiono DISPLAY ani WAYLAND_DISPLAY)"},
    {TextKey::DisplayUnreachable, u"nie można połączyć się z ekranem graficznym (próbowano: %1)"},
    {TextKey::NoSuchPlatform, u"nie ma platformy graficznej %1"},
    {TextKey::PlatformsAvailable, u"%1 (dostępne: %2)"},
    {TextKey::ScreenTooShallow, u"ekran graficzny (%1) ma %2 bitów na piksel, a potrzeba co najmniej %3"},

    // Input quoted back in a message (%1), and marked where it was cut.
    {TextKey::QuotedInput, u"„%1”"},
    {TextKey::CutInput, u"%1…"},

    // The page: the chart's hint for screen readers, a query too long to
    // read, and what shows without a script (%1 the program's name).
    {TextKey::ChartHint, u"Liczby z wykresu: okno „Pomiary” (Ctrl+M); menu wykresu: Shift+F10."},
    {TextKey::AddressTooLong, u"Adres strony jest za długi: jego ustawienia pominięto."},
    {TextKey::ScriptNeeded, u"%1 potrzebuje JavaScriptu. Włącz go w przeglądarce i odśwież stronę."},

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
