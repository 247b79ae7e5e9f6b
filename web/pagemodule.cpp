// What the web page asks of the program's core: its texts, the value labels
// and the names screen readers give the controls. The page only shows them.
// Each entry point answers with one JSON text (pageanswer.h).

#include "accessibletext.h"
#include "captionlimit.h"
#include "descriptiontext.h"
#include "entrychecks.h"
#include "fontfaces.h"
#include "helpwindowtext.h"
#include "pageanswer.h"
#include "producttext.h"
#include "runcycle.h"
#include "runtexts.h"
#include "sliderranges.h"
#include "valuelabels.h"
#include "windowtext.h"

#include <emscripten/emscripten.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The page speaks Polish whatever the browser's language: "0,5", not "0.5".
constexpr char16_t decimalPoint = u',';

using NamedText = std::pair<std::string_view, std::u16string_view>;

void writeControlTexts(JsonText &json, std::string_view name, std::span<const windowtext::ControlText> table)
{
    json.key(name).beginObject();
    for (const windowtext::ControlText &entry : table)
        json.field(entry.name, entry.symbolFace ? symbolToUnicode(entry.text) : std::u16string(entry.text));
    json.endObject();
}

void writeDescription(JsonText &json, const accessibletext::Description &description)
{
    json.beginObject().field("name", description.name).field("description", description.description).endObject();
}

// "#rrggbb" of a colour given as 0xAARRGGBB.
std::u16string cssColour(std::uint32_t argb)
{
    constexpr char16_t hex[] = u"0123456789abcdef";
    std::u16string css(7, u'#');
    for (int digit = 0; digit < 6; ++digit)
        css[static_cast<std::size_t>(6 - digit)] = hex[argb >> (4 * digit) & 0xf];
    return css;
}

// The description, run by run, with each run's size and offset in
// twentieths of a point as the description window sets them.
void writeDescriptionRuns(JsonText &json)
{
    json.key("description").beginArray();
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
    const std::u16string copyrightNotice = producttext::copyrightNotice();
    const std::string_view link = producttext::homePageLink();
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
    json.field("homePageLink", std::u16string(link.begin(), link.end()));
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

// Each slider's range by its name, as the desktop window sets it.
void writeSliderRanges(JsonText &json)
{
    json.key("sliderRanges").beginObject();
    for (const SliderRange &range : sliderranges::all)
        json.key(range.name).beginObject().field("minimum", range.minimum).field("maximum", range.maximum).endObject();
    json.endObject();
}

const char16_t *valueShown(const ValueLabel &label, const accessibletext::Description &accessible)
{
    JsonText json;
    json.beginObject().field("left", label.left).field("text", label.text).key("accessible");
    writeDescription(json, accessible);
    json.endObject();
    return answer(std::move(json));
}

} // namespace

extern "C" {

// Everything the page needs once: its texts, the sliders' ranges, the caption
// boxes' limit and the timer's interval.
EMSCRIPTEN_KEEPALIVE const char16_t *pageSetup()
{
    JsonText json;
    json.beginObject();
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
    writeSliderRanges(json);
    json.field("captionMaxLength", captionMaxLength).field("tickInterval", tickInterval);
    json.endObject();
    return answer(std::move(json));
}

EMSCRIPTEN_KEEPALIVE const char16_t *lengthValue(int dlugosc)
{
    constexpr SliderRange range = sliderranges::dlugosc;
    requireInRange(range, dlugosc);
    return valueShown(lengthLabel(dlugosc, decimalPoint),
                      accessibletext::lengthSlider(dlugosc, range.minimum, range.maximum, decimalPoint));
}

EMSCRIPTEN_KEEPALIVE const char16_t *amplitudeValue(int wychyl)
{
    constexpr SliderRange range = sliderranges::wychyl;
    requireInRange(range, wychyl);
    return valueShown(amplitudeLabel(wychyl, decimalPoint),
                      accessibletext::amplitudeSlider(wychyl, range.minimum, range.maximum));
}

// The damping label's left edge follows the slider only; the motion choice
// changes its text and leaves it in place, so both come back and the page
// takes what the event changes.
EMSCRIPTEN_KEEPALIVE const char16_t *dampingValue(int tlumienie, int ruch)
{
    constexpr SliderRange range = sliderranges::tlumienie;
    requireInRange(range, tlumienie);
    requireInRange(sliderranges::ruch, ruch);
    return valueShown({dampingLabelLeft(tlumienie), dampingText(tlumienie, ruch, decimalPoint)},
                      accessibletext::dampingSlider(tlumienie, ruch, range.minimum, range.maximum, decimalPoint));
}

} // extern "C"
