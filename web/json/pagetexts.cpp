#include "web/json/pagetexts.h"

#include "drawing/chartframe.h"
#include "drawing/colors.h"
#include "drawing/fontfaces.h"
#include "help/descriptiontext.h"
#include "help/helplayout.h"
#include "help/helpwindowtext.h"
#include "help/producttext.h"
#include "mainwindow/captionlimit.h"
#include "mainwindow/windowlayout.h"
#include "run/runcycle.h"
#include "settings/accessibletext.h"
#include "settings/settingtable.h"
#include "settings/valuelabels.h"
#include "text/catalogue.h"
#include "text/windowtext.h"
#include "tools/charttools.h"
#include "tools/measurementtable.h"
#include "web/json/jsontext.h"
#include "web/json/startpictures.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace pagetexts {
namespace {

using NamedText = std::pair<std::string_view, std::u16string_view>;

void writeControlText(JsonText &json, std::string_view name, TextKey key, bool symbolFace)
{
    json.field(name, symbolFace ? symbolToUnicode(text(key)) : std::u16string(text(key)));
}

void writeControlTexts(JsonText &json, std::string_view name, std::span<const windowtext::ControlText> table)
{
    json.key(name).beginObject();
    for (const windowtext::ControlText &entry : table)
        writeControlText(json, entry.name, entry.key, entry.symbolFace);
    json.endObject();
}

// The sliders' captions, then the caption boxes'.
void writeCaptions(JsonText &json)
{
    json.key("captions").beginObject();
    for (const SettingDescriptor &setting : settingTable) {
        if (setting.kind != SettingControl::Slider)
            continue;
        for (const SettingCaption &caption : setting.captions)
            writeControlText(json, caption.control, caption.text, caption.face == LabelFace::Symbol15);
    }
    for (const windowtext::ControlText &entry : windowtext::captions())
        writeControlText(json, entry.name, entry.key, entry.symbolFace);
    json.endObject();
}

// A choice's caption by its id, then its items, "opcje1_0", "opcje1_1", ...
void writeChoiceTexts(JsonText &json)
{
    for (const SettingDescriptor &setting : settingTable) {
        if (setting.kind != SettingControl::Choice)
            continue;
        json.key("motionChoice").beginObject();
        writeControlText(json, setting.control, setting.captions.front().text, false);
        for (std::size_t item = 0; item < setting.items.size(); ++item)
            writeControlText(json, std::string(setting.control) + "_" + std::to_string(item), setting.items[item], false);
        json.endObject();
    }
}

void writeDescription(JsonText &json, const accessibletext::Description &description)
{
    json.beginObject().field("name", description.name).field("description", description.description).endObject();
}

// "#rrggbb" of a colour given as 0xAARRGGBB.
std::string cssColour(std::uint32_t argb)
{
    constexpr char hex[] = "0123456789abcdef";
    std::string css(7, '#');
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
    json.key("accessible").beginObject();
    for (const accessibletext::ControlDescription &fixed : accessibletext::fixedDescriptions()) {
        json.key(fixed.control);
        writeDescription(json, fixed.description);
    }
    json.endObject();
}

// The chart's tools: the context menu's entries with their ids, texts and
// shortcuts, the names of the files saved and the "Pomiary" window's texts.
void writeChartTools(JsonText &json)
{
    json.key("chartTools").beginObject().key("entries").beginArray();
    for (const ChartToolEntry &entry : chartTools(Edition::Page))
        json.beginObject().field("id", entry.id).field("text", text(entry.text)).field("shortcut", entry.shortcut).endObject();
    json.endArray()
        .field("csvFileName", csvFileName)
        .field("pngFileName", pngFileName)
        .field("measurementsTitle", text(TextKey::MeasurementsTitle))
        .field("noRuns", text(TextKey::NoRuns))
        .field("chartHint", text(TextKey::ChartHint))
        .endObject();
}

void writeTexts(JsonText &json)
{
    json.key("texts").beginObject();
    json.field("language", catalogue().language)
        .field("title", producttext::programTitle())
        .field("scriptNeeded", filledText(TextKey::ScriptNeeded, {producttext::programTitle()}))
        .field("errorCaption", windowtext::errorCaption())
        .field("thirdStartMessage", text(TextKey::RefusedStart))
        .field("programEnded", text(TextKey::ProgramEnded))
        .field("restartProgram", text(TextKey::RestartProgram));
    writeCaptions(json);
    writeChoiceTexts(json);
    writeControlTexts(json, "menu", windowtext::menu());
    writeHelpTexts(json);
    writeAccessibleNames(json);
    writeChartTools(json);
    json.endObject();
}

// The page's style class of each label face (web/page/oscilora.css).
std::string_view faceClass(LabelFace face)
{
    switch (face) {
    case LabelFace::Arial12:
        return "arial";
    case LabelFace::SansSerif12:
        return "sans";
    case LabelFace::SansSerif9:
        return "sans9";
    case LabelFace::Symbol15:
        return "symbol15";
    }
    return "arial";
}

// The labels beside a slider, by their ids, each with its face's class.
void writeSliderCaptions(JsonText &json, const SettingDescriptor &setting)
{
    json.key("captions").beginArray();
    for (const SettingCaption &caption : setting.captions)
        json.beginObject().field("id", caption.control).field("face", faceClass(caption.face)).endObject();
    json.endArray();
}

// The settings in the table's order, as the page's settings block holds
// them (entrychecks.h): the option's name, the control's id, its kind, its
// range, the value label's id and whether the pendulum is drawn anew when it
// changes; for the page's build, a slider's captions and its value label's
// face, a choice's number of items.
void writeSettings(JsonText &json)
{
    json.key("settings").beginArray();
    for (const SettingDescriptor &setting : settingTable) {
        const bool slider = setting.kind == SettingControl::Slider;
        json.beginObject()
            .field("name", setting.name)
            .field("control", setting.control)
            .field("kind", std::string_view(slider ? "slider" : "choice"))
            .field("minimum", setting.minimum)
            .field("maximum", setting.maximum)
            .field("valueLabel", setting.valueLabel.control)
            .field("redrawsPendulum", setting.redrawsPendulum);
        if (slider) {
            writeSliderCaptions(json, setting);
            json.field("valueLabelFace", faceClass(valueLabelFace));
        } else {
            json.field("items", static_cast<int>(setting.items.size()));
        }
        json.endObject();
    }
    json.endArray();
}

// The settings' controls by their ids in the window's tab order, and the
// windowed controls (the settings' and the caption boxes, after the labels
// and pictures in the layout) in their stacking order, the lowest first.
void writeOrders(JsonText &json)
{
    json.key("tabOrder").beginArray();
    for (const std::size_t row : windowlayout::settingsInTabOrder())
        json.value(settingTable[row].control);
    json.endArray();
    const auto isSettingControl = [](const ControlPlace &entry) {
        return std::any_of(settingTable.begin(), settingTable.end(),
                           [&](const SettingDescriptor &setting) { return setting.control == entry.name; });
    };
    const std::span<const ControlPlace> controls = windowlayout::form1.controls;
    json.key("stacking").beginArray();
    for (auto entry = std::find_if(controls.begin(), controls.end(), isSettingControl); entry != controls.end(); ++entry)
        json.value(entry->name);
    json.endArray();
}

void writeValue(JsonText &json, const SettingDescriptor &slider, const SettingDescriptor *moved,
                const MotionSettings &settings, int shownLeft)
{
    const char16_t decimalPoint = catalogue().decimalSeparator;
    const ValueLabel label = valueLabel(slider, moved, settings, shownLeft, decimalPoint);
    json.beginObject().field("left", label.left).field("text", label.text).key("accessible");
    writeDescription(json, slider.describe(slider, settings, decimalPoint));
    json.endObject();
}

// What each run state enables, by the state's number: its name, the timer,
// and each control the state switches, by its id.
void writeRunStates(JsonText &json)
{
    json.key("runStates").beginArray();
    for (std::size_t state = 0; state < runStateTable.size(); ++state) {
        const EnabledControls on = runStateTable[state];
        json.beginObject().field("name", runStateName(static_cast<RunState>(state))).field("timer", on.timer);
        json.key("controls").beginObject();
        for (const ControlSwitch &entry : controlSwitches)
            json.field(entry.control, on.*entry.enabledBy);
        json.endObject().endObject();
    }
    json.endArray();
}

// Each window's client area and its controls' places, by the elements' ids:
// the main window's controls by their names, a help window's prefixed with
// the window's.
void writeLayout(JsonText &json, const WindowLayout &layout, bool prefixed)
{
    json.key(layout.name).beginObject().field("width", layout.clientWidth).field("height", layout.clientHeight);
    json.key("controls").beginObject();
    for (const ControlPlace &entry : layout.controls) {
        const std::string id = prefixed ? std::string(layout.name) + "_" + std::string(entry.name) : std::string(entry.name);
        const Rect &place = entry.place;
        json.key(id).beginArray().value(place.x()).value(place.y()).value(place.width()).value(place.height()).endArray();
    }
    json.endObject().endObject();
}

void writeLayouts(JsonText &json)
{
    json.key("layout").beginObject();
    writeLayout(json, windowlayout::form1, false);
    writeLayout(json, helplayout::form3, true);
    writeLayout(json, helplayout::form2, true);
    json.endObject();
}

// The style sheet's font families, one for each classic face the windows
// name (--font-Arial, --font-MS-Sans-Serif, ...), and the windows' colours.
void writeStyle(JsonText &json)
{
    json.key("style").beginObject();
    for (const FaceFamily &family : faceFamilies()) {
        std::string name = "--font-";
        for (const char16_t c : family.face)
            name += c == u' ' ? '-' : static_cast<char>(c);
        // Led by the classic face the free face stands in for first, as
        // "Arial" for "MS Sans Serif" and "Times New Roman" for "Symbol".
        const auto twin = std::find_if(faceFamilies().begin(), faceFamilies().end(),
                                       [&](const FaceFamily &other) { return other.freeFace == family.freeFace; });
        std::u16string families = u"\"" + std::u16string(twin->face) + u"\", ";
        families += u"\"" + std::u16string(family.freeFace) + u"\", ";
        if (!family.sameDesign.empty())
            families += u"\"" + std::u16string(family.sameDesign) + u"\", ";
        families += family.generic;
        json.field(name, families);
    }
    for (const auto &[name, colour] : {std::pair<std::string_view, Rgb>{"--clBtnFace", colors::clBtnFace},
                                       {"--clWindowText", colors::clWindowText},
                                       {"--clMaroon", colors::clMaroon},
                                       {"--clRed", colors::clRed},
                                       {"--clWhite", colors::clWhite},
                                       {"--cursorLine", colors::cursorLine},
                                       {"--cursorMark", colors::cursorMark}})
        json.field(name, cssColour(rgb::argb(colour)));
    json.field("--markDash", std::to_string(chartframe::markDash) + "px");
    json.endObject();
}

// The value labels as the page first shows them, by their sliders' ids, each
// setting at its start-up value and each label at its place in the layout.
void writeFirstValues(JsonText &json)
{
    json.key("values").beginObject();
    const MotionSettings first = defaultSettings();
    for (const SettingDescriptor &setting : settingTable) {
        if (setting.kind == SettingControl::Slider)
            writeValue(json.key(setting.control), setting, nullptr, first,
                       windowlayout::form1.placeOf(setting.valueLabel.control).x());
    }
    json.endObject();
}

} // namespace

std::string pageSetup()
{
    JsonText json;
    json.beginObject();
    writeTexts(json);
    writeSettings(json);
    writeOrders(json);
    writeFirstValues(json);
    writeRunStates(json);
    writeLayouts(json);
    writeStyle(json);
    json.field("captionMaxLength", captionMaxLength).field("tickInterval", tickInterval);
    startpictures::write(json.key("startPictures"));
    json.endObject();
    return json.text();
}

std::string valueLabel(const SettingDescriptor &slider, const SettingDescriptor &changed,
                       const MotionSettings &settings, int shownLeft)
{
    JsonText json;
    writeValue(json, slider, &changed, settings, shownLeft);
    return json.text();
}

} // namespace pagetexts
