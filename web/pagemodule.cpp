// What the web page asks of the program's core: its texts, the value labels
// and the names screen readers give the controls. The page only shows them.

#include "drawing/fontfaces.h"
#include "help/descriptiontext.h"
#include "help/helpwindowtext.h"
#include "help/producttext.h"
#include "mainwindow/accessibletext.h"
#include "mainwindow/captionlimit.h"
#include "mainwindow/runtexts.h"
#include "mainwindow/sliderranges.h"
#include "mainwindow/valuelabels.h"
#include "mainwindow/windowtext.h"
#include "web/entrychecks.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <string>

using emscripten::val;

namespace {

// The page speaks Polish whatever the browser's language: "0,5", not "0.5".
constexpr char16_t decimalPoint = u',';

// Copies the view into a std::u16string, which embind turns into a JavaScript string. After the
// copy the viewed characters are no longer needed, so callers may pass a temporary.
val text(std::u16string_view shown)
{
    return val(std::u16string(shown));
}

// Builds one JavaScript object keyed by control name. An entry marked symbolFace goes through
// symbolToUnicode first; the others pass unchanged. If two entries share a name, the later one
// replaces the earlier.
val controlTexts(std::span<const windowtext::ControlText> table)
{
    val texts = val::object();
    for (const windowtext::ControlText &entry : table)
        texts.set(std::string(entry.name), entry.symbolFace ? text(symbolToUnicode(entry.text)) : text(entry.text));
    return texts;
}

val describedAs(const accessibletext::Description &description)
{
    val shown = val::object();
    shown.set("name", text(description.name));
    shown.set("description", text(description.description));
    return shown;
}

std::string cssColour(std::uint32_t argb)
{
    // Eight bytes hold exactly the '#', six digits and the closing null. The mask drops the top
    // byte, because a larger number would print more than six digits and be cut short: 0xFF0080C0
    // becomes 0x0080C0 and prints as "#0080c0", with %06x supplying the leading zeros.
    char css[8];
    std::snprintf(css, sizeof css, "#%06x", static_cast<unsigned>(argb & 0xffffffu));
    return css;
}

// The description, run by run, with each run's size and offset in
// twentieths of a point as the description window sets them.
val descriptionRunsShown()
{
    val runs = val::array();
    // Height, offset and position live outside the loop because each run's script level is reached
    // from the one before. The height counts twentieths, so a size of 10 points would start at
    // 200.
    int height = descriptionPointSize * 20;
    int offset = 0;
    int position = 0;
    for (const DescriptionRun &run : descriptionRuns()) {
        // Walks from the last run's position to this one's. Each step works from the height left
        // by the step before, so the order matters; when there are no steps, the run keeps the
        // height and offset already in force.
        for (const int step : scriptSteps(position, run.position)) {
            const ScriptFormat script = scriptFormat(height, step);
            height = script.height;
            offset = script.offset;
        }
        position = run.position;
        // A val is a handle to a JavaScript object, so each run needs a fresh one; a single object
        // reused across the loop would be pushed many times and show the last run everywhere.
        val shown = val::object();
        // The key is left out when the run has no new paragraph, so a reader has to test for its
        // presence.
        if (run.newParagraph)
            shown.set("newParagraph", text(*run.newParagraph));
        shown.set("symbolFace", run.symbolFace);
        shown.set("colour", cssColour(run.colour));
        shown.set("bold", run.style.testFlag(FontStyle::Bold));
        shown.set("italic", run.style.testFlag(FontStyle::Italic));
        shown.set("underline", run.style.testFlag(FontStyle::Underline));
        shown.set("strikeOut", run.style.testFlag(FontStyle::StrikeOut));
        shown.set("height", height);
        shown.set("offset", offset);
        shown.set("text", text(run.symbolFace ? symbolToUnicode(run.text) : run.text));
        runs.call<void>("push", shown);
    }
    return runs;
}

val pageTexts()
{
    val texts = val::object();
    texts.set("title", text(producttext::programTitle()));
    texts.set("captions", controlTexts(windowtext::captions()));
    texts.set("motionChoice", controlTexts(windowtext::motionChoice()));
    texts.set("menu", controlTexts(windowtext::menu()));
    texts.set("errorCaption", text(windowtext::errorCaption()));
    texts.set("thirdStartMessage", text(runtexts::refusedStart));

    val help = val::object();
    help.set("descriptionCaption", text(helpwindowtext::descriptionCaption()));
    help.set("aboutCaption", text(helpwindowtext::aboutCaption()));
    help.set("freeware", text(helpwindowtext::freeware()));
    help.set("okButton", text(helpwindowtext::okButton()));
    help.set("linkHint", text(helpwindowtext::linkHint()));
    help.set("programTitle", text(producttext::programTitle()));
    help.set("seriesLabel", text(producttext::seriesLabel()));
    help.set("copyrightNotice", text(producttext::copyrightNotice()));
    help.set("homePageAddress", text(producttext::homePageAddress()));
    help.set("homePageLink", std::string(producttext::homePageLink()));
    val terms = val::array();
    for (const std::u16string &line : producttext::termsOfUse())
        terms.call<void>("push", text(line));
    help.set("termsOfUse", terms);
    help.set("description", descriptionRunsShown());
    texts.set("help", help);

    val names = val::object();
    names.set("opcje1", describedAs(accessibletext::motionChoice()));
    // Kept in locals because each condition is used twice: once for its own entry and once as the
    // source of its subscript's description.
    const accessibletext::Description damped = accessibletext::dampedCondition();
    const accessibletext::Description creeping = accessibletext::creepingCondition();
    names.set("Memo3", describedAs(damped));
    names.set("Memo4", describedAs(accessibletext::conditionSubscript(damped)));
    names.set("Memo1", describedAs(creeping));
    names.set("Memo2", describedAs(accessibletext::conditionSubscript(creeping)));
    names.set("wykres1", describedAs(accessibletext::pendulumPicture()));
    names.set("wykres2", describedAs(accessibletext::plotPicture()));
    texts.set("accessible", names);
    return texts;
}

val valueLabel(const ValueLabel &label)
{
    val shown = val::object();
    shown.set("left", label.left);
    shown.set("text", text(label.text));
    return shown;
}

val lengthValue(int dlugosc)
{
    constexpr SliderRange range = sliderranges::dlugosc;
    // The number comes from the page's script, so it is checked against the slider's range before
    // a label is worked out from it. The limits of that same range also go to lengthSlider.
    requireInRange(range, dlugosc);
    val shown = valueLabel(lengthLabel(dlugosc, decimalPoint));
    shown.set("accessible",
              describedAs(accessibletext::lengthSlider(dlugosc, range.minimum, range.maximum, decimalPoint)));
    return shown;
}

val amplitudeValue(int wychyl)
{
    constexpr SliderRange range = sliderranges::wychyl;
    requireInRange(range, wychyl);
    val shown = valueLabel(amplitudeLabel(wychyl, decimalPoint));
    shown.set("accessible", describedAs(accessibletext::amplitudeSlider(wychyl, range.minimum, range.maximum)));
    return shown;
}

// The damping label's left edge follows the slider only; the motion choice
// changes its text and leaves it in place, so both come back and the page
// takes what the event changes.
val dampingValue(int tlumienie, int ruch)
{
    constexpr SliderRange range = sliderranges::tlumienie;
    requireInRange(range, tlumienie);
    requireInRange(sliderranges::ruch, ruch);
    val shown = valueLabel({dampingLabelLeft(tlumienie), dampingText(tlumienie, ruch, decimalPoint)});
    shown.set("accessible", describedAs(accessibletext::dampingSlider(tlumienie, ruch, range.minimum,
                                                                      range.maximum, decimalPoint)));
    return shown;
}

// Each slider's range by its name, as the desktop window sets it.
val sliderRanges()
{
    val ranges = val::object();
    for (const SliderRange &range : sliderranges::all) {
        val shown = val::object();
        shown.set("minimum", range.minimum);
        shown.set("maximum", range.maximum);
        ranges.set(std::string(range.name), shown);
    }
    return ranges;
}

} // namespace

// The quoted names are what a script uses on the module, so changing one breaks its callers
// without a compile error. The functions sit in an unnamed namespace and are reached from outside
// only through these registrations. They take ints and return val, which embind already knows, so
// no class needs registering.
EMSCRIPTEN_BINDINGS(oscilora)
{
    emscripten::constant("captionMaxLength", captionMaxLength);
    emscripten::function("sliderRanges", &sliderRanges);
    emscripten::function("pageTexts", &pageTexts);
    emscripten::function("lengthValue", &lengthValue);
    emscripten::function("amplitudeValue", &amplitudeValue);
    emscripten::function("dampingValue", &dampingValue);
}
