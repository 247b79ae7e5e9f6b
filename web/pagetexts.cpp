/*
 * Builds the page's texts, slider ranges, value labels and run states as JSON text. pageSetup
 * joins them into one object, while lengthValue, amplitudeValue and dampingValue each return the
 * label for a single slider position. The work goes through helpers that append to a JsonText
 * handed to them by reference, so the order of calls is the order in the output and each helper
 * must close what it opens. Some helpers write their own key first; others write only a value, and
 * inside an object their caller must have written the key. Each public call has its own JsonText,
 * and nothing is kept between calls.
 */
#include "web/pagetexts.h"

#include "drawing/fontfaces.h"
#include "help/descriptiontext.h"
#include "help/helpwindowtext.h"
#include "help/producttext.h"
#include "mainwindow/accessibletext.h"
#include "mainwindow/captionlimit.h"
#include "mainwindow/runcycle.h"
#include "mainwindow/runtexts.h"
#include "mainwindow/sliderranges.h"
#include "mainwindow/valuelabels.h"
#include "mainwindow/windowtext.h"
#include "web/jsontext.h"

#include <span>
#include <string_view>
#include <utility>

namespace pagetexts {
namespace {

// The page speaks Polish whatever the browser's language: "0,5", not "0.5".
constexpr char16_t decimalPoint = u',';

using NamedText = std::pair<std::string_view, std::u16string_view>;

// Writes its own key, so it must be called inside an open object. The plain text is copied into a
// std::u16string so that both arms of the choice have one type.
void writeControlTexts(JsonText &json, std::string_view name, std::span<const windowtext::ControlText> table)
{
    json.key(name).beginObject();
    for (const windowtext::ControlText &entry : table)
        json.field(entry.name, entry.symbolFace ? symbolToUnicode(entry.text) : std::u16string(entry.text));
    json.endObject();
}

// Writes a value without a key: writeAccessibleNames and writeValue put the key down just before
// calling it.
void writeDescription(JsonText &json, const accessibletext::Description &description)
{
    json.beginObject().field("name", description.name).field("description", description.description).endObject();
}

// "#rrggbb" of a colour given as 0xAARRGGBB.
std::string cssColour(std::uint32_t argb)
{
    constexpr char hex[] = "0123456789abcdef";
    std::string css(7, '#');
    // Digits are filled from the right, the lowest four bits landing at index 6 and the sixth
    // digit at index 1, so the '#' at index 0 stays. For 0xFF12AB00, digit 0 gives '0' at index 6
    // and digit 5 gives '1' at index 1, making "#12ab00"; the top byte is never reached.
    for (int digit = 0; digit < 6; ++digit)
        css[static_cast<std::size_t>(6 - digit)] = hex[argb >> (4 * digit) & 0xf];
    return css;
}

// The description, run by run, with each run's size and offset in
// twentieths of a point as the description window sets them.
void writeDescriptionRuns(JsonText &json)
{
    json.key("description").beginArray();
    // Carried from run to run: a run's size depends on the steps taken since the start, not on its
    // own position alone.
    int height = descriptionPointSize * 20;
    int offset = 0;
    int position = 0;
    for (const DescriptionRun &run : descriptionRuns()) {
        for (const int step : scriptSteps(position, run.position)) {
            const ScriptFormat script = scriptFormat(height, step);
            height = script.height;
            offset = script.offset;
        }
        position = run.position;
        json.beginObject();
        if (run.newParagraph)
            json.field("newParagraph", *run.newParagraph);
        json.field("symbolFace", run.symbolFace)
            .field("colour", cssColour(run.colour))
            .field("bold", run.style.testFlag(FontStyle::Bold))
            .field("italic", run.style.testFlag(FontStyle::Italic))
            .field("underline", run.style.testFlag(FontStyle::Underline))
            .field("strikeOut", run.style.testFlag(FontStyle::StrikeOut))
            .field("height", height)
            .field("offset", offset)
            .field("text", run.symbolFace ? symbolToUnicode(run.text) : run.text)
            .endObject();
    }
    json.endArray();
}

void writeHelpTexts(JsonText &json)
{
    // NamedText holds views, so the notice is kept in a string that outlives the loop below; a
    // view of a temporary string would dangle by the time it was written.
    const std::u16string copyrightNotice = producttext::copyrightNotice();
    json.key("help").beginObject();
    for (const auto &[name, text] : {
             NamedText{"descriptionCaption", helpwindowtext::descriptionCaption()},
             NamedText{"aboutCaption", helpwindowtext::aboutCaption()},
             NamedText{"freeware", helpwindowtext::freeware()},
             NamedText{"okButton", helpwindowtext::okButton()},
             NamedText{"linkHint", helpwindowtext::linkHint()},
             NamedText{"programTitle", producttext::programTitle()},
             NamedText{"seriesLabel", producttext::seriesLabel()},
             NamedText{"copyrightNotice", copyrightNotice},
             NamedText{"homePageAddress", producttext::homePageAddress()},
         })
        json.field(name, text);
    // Written apart from the list because it is narrow text, and NamedText takes only UTF-16.
    json.field("homePageLink", producttext::homePageLink());
    json.key("termsOfUse").beginArray();
    for (const std::u16string &line : producttext::termsOfUse())
        json.value(line);
    json.endArray();
    writeDescriptionRuns(json);
    json.endObject();
}

void writeAccessibleNames(JsonText &json)
{
    const accessibletext::Description damped = accessibletext::dampedCondition();
    const accessibletext::Description creeping = accessibletext::creepingCondition();
    const std::pair<std::string_view, accessibletext::Description> names[] = {
        {"opcje1", accessibletext::motionChoice()},
        {"Memo3", damped},
        {"Memo4", accessibletext::conditionSubscript(damped)},
        {"Memo1", creeping},
        {"Memo2", accessibletext::conditionSubscript(creeping)},
        {"wykres1", accessibletext::pendulumPicture()},
        {"wykres2", accessibletext::plotPicture()},
    };
    json.key("accessible").beginObject();
    for (const auto &[id, description] : names) {
        json.key(id);
        writeDescription(json, description);
    }
    json.endObject();
}

void writeTexts(JsonText &json)
{
    json.key("texts").beginObject();
    json.field("title", producttext::programTitle())
        .field("errorCaption", windowtext::errorCaption())
        .field("thirdStartMessage", runtexts::refusedStart);
    writeControlTexts(json, "captions", windowtext::captions());
    writeControlTexts(json, "motionChoice", windowtext::motionChoice());
    writeControlTexts(json, "menu", windowtext::menu());
    writeHelpTexts(json);
    writeAccessibleNames(json);
    json.endObject();
}

// Each slider's range by its name, as the desktop window sets it.
void writeSliderRanges(JsonText &json)
{
    json.key("sliderRanges").beginObject();
    for (const SliderRange &range : sliderranges::all)
        json.key(range.name).beginObject().field("minimum", range.minimum).field("maximum", range.maximum).endObject();
    json.endObject();
}

// The key accessible is left waiting at the end of the chain and writeDescription fills it; the
// object can be closed only after that.
void writeValue(JsonText &json, const ValueLabel &label, const accessibletext::Description &accessible)
{
    json.beginObject().field("left", label.left).field("text", label.text).key("accessible");
    writeDescription(json, accessible);
    json.endObject();
}

// Writes a bare value, which lets it serve two uses: writeFirstValues places it under a key, and
// lengthValue makes it the whole document.
void writeLengthValue(JsonText &json, int dlugosc)
{
    constexpr SliderRange range = sliderranges::dlugosc;
    writeValue(json, lengthLabel(dlugosc, decimalPoint),
               accessibletext::lengthSlider(dlugosc, range.minimum, range.maximum, decimalPoint));
}

void writeAmplitudeValue(JsonText &json, int wychyl)
{
    constexpr SliderRange range = sliderranges::wychyl;
    writeValue(json, amplitudeLabel(wychyl, decimalPoint),
               accessibletext::amplitudeSlider(wychyl, range.minimum, range.maximum));
}

void writeDampingValue(JsonText &json, int tlumienie, int ruch)
{
    constexpr SliderRange range = sliderranges::tlumienie;
    writeValue(json, {dampingLabelLeft(tlumienie), dampingText(tlumienie, ruch, decimalPoint)},
               accessibletext::dampingSlider(tlumienie, ruch, range.minimum, range.maximum, decimalPoint));
}

// What each run state enables, with its name, by the state's number.
void writeRunStates(JsonText &json)
{
    json.key("runStates").beginArray();
    // The table's index is cast to a RunState, so the table must stay in the order of the
    // enumerators' numbers; the array's order is how a reader finds a state by number.
    for (std::size_t state = 0; state < runStateTable.size(); ++state) {
        const EnabledControls on = runStateTable[state];
        json.beginObject()
            .field("name", runStateName(static_cast<RunState>(state)))
            .field("inputs", on.inputs)
            .field("startAndClear", on.startAndClear)
            .field("pauseAndResume", on.pauseAndResume)
            .field("timer", on.timer)
            .endObject();
    }
    json.endArray();
}

// The value labels as the page first shows them, each slider at its minimum
// and the first motion chosen.
void writeFirstValues(JsonText &json)
{
    json.key("values").beginObject();
    // key returns the writer itself, so one line writes the key and passes the same writer on for
    // the value.
    writeLengthValue(json.key("dlugosc"), sliderranges::dlugosc.minimum);
    writeAmplitudeValue(json.key("wychyl"), sliderranges::wychyl.minimum);
    writeDampingValue(json.key("tlumienie"), sliderranges::tlumienie.minimum, sliderranges::ruch.minimum);
    json.endObject();
}

} // namespace

std::string pageSetup()
{
    JsonText json;
    json.beginObject();
    writeTexts(json);
    writeSliderRanges(json);
    writeFirstValues(json);
    writeRunStates(json);
    // The last two fields belong to the outer object, which is closed before text() is read, so
    // that the result is complete JSON.
    json.field("captionMaxLength", captionMaxLength).field("tickInterval", tickInterval).endObject();
    return json.text();
}

// Gives the same kind of object as the dlugosc entry under values in pageSetup, for the position
// asked and without a key around it.
std::string lengthValue(int dlugosc)
{
    JsonText json;
    writeLengthValue(json, dlugosc);
    return json.text();
}

std::string amplitudeValue(int wychyl)
{
    JsonText json;
    writeAmplitudeValue(json, wychyl);
    return json.text();
}

std::string dampingValue(int tlumienie, int ruch)
{
    JsonText json;
    writeDampingValue(json, tlumienie, ruch);
    return json.text();
}

} // namespace pagetexts
