#include "help/descriptiontext.h"

#include "drawing/colors.h"
#include "help/producttext.h"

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

} // namespace

std::vector<DescriptionRun> descriptionRuns()
{
    const std::u16string quote(1, u'"');
    std::vector<DescriptionRun> runs{
        // Paragraph 1: damped and creeping motion
        run(times, clBlack, regular, normal,
            u"W przypadku drgan mechanicznych ciała w ośrodku, oprócz "
             "siły sprężystości F = -kx mamy do czynienia z siłą oporu "
             "ośrodka hamującą (tlumiącą) ruch cząstki. Siła oporu ma "
             "zwrot przeciwny do prędkości i w najprostszej postaci "
             "jest wprost proporcjonalna do prędkości F"),
        run(times, clBlack, regular, sub, u"op "),
        run(symbol, clBlack, regular, normal, u"@"),
        run(times, clBlack, regular, normal,
            u" v. Współczynnik proporcjonalności "
             "nazywany jest "),
        run(times, clBlue, italic, normal, u"współczynnikiem tłumienia "),
        run(symbol, clBlue, regular, normal, u"b. "),
        run(times, clBlack, regular, normal, u"W wyniku tłumienia otrzymujemy "),
        run(times, clRed, italic, normal,
            u"drgania "
             "okresowo zmienne tłumione "),
        run(times, clBlack, regular, normal, u"postaci x = Aexp(-"),
        run(symbol, clBlack, regular, normal, u"b"),
        run(times, clBlack, regular, normal, u"t)cos("),
        run(symbol, clBlack, regular, normal, u"w"),
        run(times, clBlack, regular, normal,
            u"t). "
             "Amplituda takich drgan maleje wykładniczo z czasem. "
             "Również czestość drgan tłumionych "),
        run(symbol, clBlack, regular, normal, u"w "),
        run(times, clBlack, regular, normal,
            u"jest mniejsza od częstości drgan "
             "swobodnych "),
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
        run(times, clBlack, regular, normal,
            u"Powyższe rozważania "
             "dotyczą przypadku "
                + quote + u"słabego tłumienia" + quote + u" tj. "),
        run(symbol, clBlack, regular, normal, u"b < w"),
        run(symbol, clBlack, regular, sub, u"0"),
        run(symbol, clBlack, regular, normal, u". "),
        run(times, clBlack, regular, normal,
            u"W przeciwnym razie ruch "
             "nie jest już ruchem drgającym ale "),
        run(times, clRed, italic, normal, u"ruchem pełzającym (aperiodycznym)"),
        run(times, clBlack, regular, normal, u". "),

        // Paragraph 2: what the program lets one do
        {u"Program pozwala śledzić ruch wahadła matematycznego w ", times, clBlack,
         regular, normal,
         u"zależności od wielkości tłumienia. Wartość współczynnika tłumienia jak i "
          "długość wahadła i amplitudę drgan można zmieniać za pomocą odpowiednich "},
        run(times, clBlue, italic, normal, u"suwaków"),
        run(times, clBlack, regular, normal,
            u". "
             "W zależności od wybranej "),
        run(times, clBlue, italic, normal, u"opcji "),
        run(times, clBlack, regular, normal,
            u"można obserwować ruch drgający tłumiony lub pełzający. Na "),
        run(times, clBlue, italic, normal, u"wykresie "),
        run(times, clBlack, regular, normal,
            u"można porównać dwa przebiegi wychylenia od czasu. Polecenie "),
        run(times, clBlack, italic, normal, u"Pauza, "),
        run(times, clBlack, regular, normal,
            u"z menu programu, pozwala zatrzymać program w dowolnej chwili. "
             "Polecenie "),
        run(times, clBlack, italic, normal, u"Kontynuacja "),
        run(times, clBlack, regular, normal,
            u"pozwala na dalsze wykonywanie programu. "),

        // Paragraph 3: further reading and the home page
        {std::u16string(), times, clBlack, regular, normal,
         u"Więcej na temat drgan tłumionych możesz "
          "dowiedzieć się z "
             + std::u16string(producttext::furtherReading()) + u' '
             + u"dostępnych na stronie internetowej "},
        run(times, clBlue, underlined, normal, std::u16string(producttext::homePageAddress())),
        run(times, clBlack, regular, normal, u"."),
    };
    return runs;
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
