#include "help/descriptiontext.h"

#include "drawing/colors.h"
#include "help/producttext.h"
#include "text/catalogue.h"

#include <cmath>
#include <utility>

namespace {

constexpr bool times = false;
constexpr bool symbol = true;
constexpr int sub = -1;
constexpr int normal = 0;
constexpr int super = 1;
constexpr FontStyles regular;
constexpr FontStyles italic = FontStyle::Italic;
constexpr FontStyles underlined = FontStyle::Underline;
using colors::clBlack;
using colors::clBlue;
using colors::clRed;

DescriptionRun run(bool face, Rgb colour, FontStyles style, int position, std::u16string text)
{
    return {std::nullopt, face, rgb::argb(colour), style, position, std::move(text)};
}

// Prose, from the catalogue.
DescriptionRun run(bool face, Rgb colour, FontStyles style, int position, TextKey key)
{
    return run(face, colour, style, position, std::u16string(text(key)));
}

// A run that opens a paragraph by appending a line to the box first.
DescriptionRun paragraph(std::u16string line, DescriptionRun first)
{
    first.newParagraph = std::move(line);
    return first;
}

} // namespace

// The prose is the catalogue's; the formulas in the Symbol face between its
// pieces (whose Latin letters show as Greek) are the same in every language.
std::vector<DescriptionRun> descriptionRuns()
{
    using enum TextKey;
    return {
        // Paragraph 1: damped and creeping motion
        run(times, clBlack, regular, normal, DescriptionResistance),
        run(times, clBlack, regular, sub, DescriptionResistanceSubscript),
        run(symbol, clBlack, regular, normal, u"@"),
        run(times, clBlack, regular, normal, DescriptionProportional),
        run(times, clBlue, italic, normal, DescriptionDampingCoefficient),
        run(symbol, clBlue, regular, normal, u"b. "),
        run(times, clBlack, regular, normal, DescriptionDampedResult),
        run(times, clRed, italic, normal, DescriptionDampedOscillations),
        run(times, clBlack, regular, normal, DescriptionDampedForm),
        run(symbol, clBlack, regular, normal, u"b"),
        run(times, clBlack, regular, normal, u"t)cos("),
        run(symbol, clBlack, regular, normal, u"w"),
        run(times, clBlack, regular, normal, DescriptionAmplitudeDecays),
        run(symbol, clBlack, regular, normal, u"w "),
        run(times, clBlack, regular, normal, DescriptionSlowerThanFree),
        run(symbol, clBlack, regular, normal, u"w"),
        run(symbol, clBlack, regular, sub, u"0"),
        run(symbol, clBlack, regular, normal, u";  w = (w"),
        run(symbol, clBlack, regular, sub, u"0"),
        run(symbol, clBlack, regular, super, u"2"),
        run(symbol, clBlack, regular, normal, u"- b"),
        run(symbol, clBlack, regular, super, u"2"),
        run(symbol, clBlack, regular, normal, u")"),
        run(symbol, clBlack, regular, super, u"1/2"),
        run(symbol, clBlack, regular, normal, u". "),
        run(times, clBlack, regular, normal, DescriptionWeakDamping),
        run(symbol, clBlack, regular, normal, u"b < w"),
        run(symbol, clBlack, regular, sub, u"0"),
        run(symbol, clBlack, regular, normal, u". "),
        run(times, clBlack, regular, normal, DescriptionOtherwise),
        run(times, clRed, italic, normal, DescriptionCreepingMotion),
        run(times, clBlack, regular, normal, DescriptionSentenceEnd),

        // Paragraph 2: what the program lets one do
        paragraph(std::u16string(text(DescriptionProgramOpening)),
                  run(times, clBlack, regular, normal, DescriptionProgramLets)),
        run(times, clBlue, italic, normal, DescriptionSliders),
        run(times, clBlack, regular, normal, DescriptionDependingOn),
        run(times, clBlue, italic, normal, DescriptionOption),
        run(times, clBlack, regular, normal, DescriptionObserve),
        run(times, clBlue, italic, normal, DescriptionChart),
        run(times, clBlack, regular, normal, DescriptionCompare),
        run(times, clBlack, italic, normal, DescriptionPauseCommand),
        run(times, clBlack, regular, normal, DescriptionPause),
        run(times, clBlack, italic, normal, DescriptionContinueCommand),
        run(times, clBlack, regular, normal, DescriptionContinue),

        // Paragraph 3: further reading and the home page
        paragraph(std::u16string(), run(times, clBlack, regular, normal,
                                        filledText(DescriptionFurtherReading, {producttext::furtherReading()}))),
        run(times, clBlue, underlined, normal, std::u16string(producttext::homePageAddress())),
        run(times, clBlack, regular, normal, DescriptionEnd),
    };
}

ScriptFormat scriptFormat(int height, int position)
{
    // Height factor f and offset factor g: subscripts and superscripts are set
    // at 70 % of the height, lowered or raised by 30 % of their new height;
    // position 0 undoes the 70 %.
    double f = 1 / 0.7;
    double g = 0;
    if (position < 0) {
        f = 0.7;
        g = -0.3;
    } else if (position > 0) {
        f = 0.7;
        g = 0.3;
    }
    // Whole twentieths of a point, halves to even.
    const int newHeight = static_cast<int>(std::lrint(height * f));
    return {newHeight, static_cast<int>(std::lrint(newHeight * g))};
}

std::vector<int> scriptSteps(int from, int to)
{
    std::vector<int> steps;
    if (to != from) {
        if (from != 0)
            steps.push_back(0);
        if (to != 0)
            steps.push_back(to);
    }
    return steps;
}
