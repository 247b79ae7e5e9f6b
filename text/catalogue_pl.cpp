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
};

constexpr auto polishTexts = textsByKey(polishEntries);

} // namespace

const Catalogue &polishCatalogue()
{
    // Polish spreadsheets read numbers with a decimal comma.
    static constexpr Catalogue polish{"pl", u',', polishTexts};
    return polish;
}
