#include "descriptiontext.h"

#include "colors.h"
#include "productinfo.h"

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

DescriptionRun run(bool face, QRgb colour, FontStyles style, int position, const QString &text)
{
    return {std::nullopt, face, colour, style, position, text};
}

} // namespace

std::vector<DescriptionRun> descriptionRuns()
{
    const QChar quote(u'"');
    std::vector<DescriptionRun> runs{
        // Paragraph 1: damped and creeping motion
        run(times, clBlack, regular, normal,
            QStringLiteral("W przypadku drgan mechanicznych ciała w ośrodku, oprócz "
                           "siły sprężystości F = -kx mamy do czynienia z siłą oporu "
                           "ośrodka hamującą (tlumiącą) ruch cząstki. Siła oporu ma "
                           "zwrot przeciwny do prędkości i w najprostszej postaci "
                           "jest wprost proporcjonalna do prędkości F")),
        run(times, clBlack, regular, sub, QStringLiteral("op ")),
        run(symbol, clBlack, regular, normal, QStringLiteral("@")),
        run(times, clBlack, regular, normal,
            QStringLiteral(" v. Współczynnik proporcjonalności "
                           "nazywany jest ")),
        run(times, clBlue, italic, normal, QStringLiteral("współczynnikiem tłumienia ")),
        run(symbol, clBlue, regular, normal, QStringLiteral("b. ")),
        run(times, clBlack, regular, normal, QStringLiteral("W wyniku tłumienia otrzymujemy ")),
        run(times, clRed, italic, normal,
            QStringLiteral("drgania "
                           "okresowo zmienne tłumione ")),
        run(times, clBlack, regular, normal, QStringLiteral("postaci x = Aexp(-")),
        run(symbol, clBlack, regular, normal, QStringLiteral("b")),
        run(times, clBlack, regular, normal, QStringLiteral("t)cos(")),
        run(symbol, clBlack, regular, normal, QStringLiteral("w")),
        run(times, clBlack, regular, normal,
            QStringLiteral("t). "
                           "Amplituda takich drgan maleje wykładniczo z czasem. "
                           "Również czestość drgan tłumionych ")),
        run(symbol, clBlack, regular, normal, QStringLiteral("w ")),
        run(times, clBlack, regular, normal,
            QStringLiteral("jest mniejsza od częstości drgan "
                           "swobodnych ")),
        run(symbol, clBlack, regular, normal, QStringLiteral("w")),
        run(symbol, clBlack, regular, sub, QStringLiteral("0")),
        run(symbol, clBlack, regular, normal, QStringLiteral(";  w = (w")),
        run(symbol, clBlack, regular, sub, QStringLiteral("0")),
        run(symbol, clBlack, regular, super, QStringLiteral("2")),
        run(symbol, clBlack, regular, normal, QStringLiteral("- b")),
        run(symbol, clBlack, regular, super, QStringLiteral("2")),
        run(symbol, clBlack, regular, normal, QStringLiteral(")")),
        run(symbol, clBlack, regular, super, QStringLiteral("1/2")),
        run(symbol, clBlack, regular, normal, QStringLiteral(". ")),
        run(times, clBlack, regular, normal,
            QStringLiteral("Powyższe rozważania "
                           "dotyczą przypadku ")
                + quote + QStringLiteral("słabego tłumienia") + quote + QStringLiteral(" tj. ")),
        run(symbol, clBlack, regular, normal, QStringLiteral("b < w")),
        run(symbol, clBlack, regular, sub, QStringLiteral("0")),
        run(symbol, clBlack, regular, normal, QStringLiteral(". ")),
        run(times, clBlack, regular, normal,
            QStringLiteral("W przeciwnym razie ruch "
                           "nie jest już ruchem drgającym ale ")),
        run(times, clRed, italic, normal, QStringLiteral("ruchem pełzającym (aperiodycznym)")),
        run(times, clBlack, regular, normal, QStringLiteral(". ")),

        // Paragraph 2: what the program lets one do
        {QStringLiteral("Program pozwala śledzić ruch wahadła matematycznego w "), times, clBlack,
         regular, normal,
         QStringLiteral("zależności od wielkości tłumienia. Wartość współczynnika tłumienia jak i "
                        "długość wahadła i amplitudę drgan można zmieniać za pomocą odpowiednich ")},
        run(times, clBlue, italic, normal, QStringLiteral("suwaków")),
        run(times, clBlack, regular, normal,
            QStringLiteral(". "
                           "W zależności od wybranej ")),
        run(times, clBlue, italic, normal, QStringLiteral("opcji ")),
        run(times, clBlack, regular, normal,
            QStringLiteral("można obserwować ruch drgający tłumiony lub pełzający. Na ")),
        run(times, clBlue, italic, normal, QStringLiteral("wykresie ")),
        run(times, clBlack, regular, normal,
            QStringLiteral("można porównać dwa przebiegi wychylenia od czasu. Polecenie ")),
        run(times, clBlack, italic, normal, QStringLiteral("Pauza, ")),
        run(times, clBlack, regular, normal,
            QStringLiteral("z menu programu, pozwala zatrzymać program w dowolnej chwili. "
                           "Polecenie ")),
        run(times, clBlack, italic, normal, QStringLiteral("Kontynuacja ")),
        run(times, clBlack, regular, normal,
            QStringLiteral("pozwala na dalsze wykonywanie programu. ")),

        // Paragraph 3: further reading and the home page
        {QString(), times, clBlack, regular, normal,
         QStringLiteral("Więcej na temat drgan tłumionych możesz "
                        "dowiedzieć się z ")
             + productinfo::furtherReading() + u' '
             + QStringLiteral("dostępnych na stronie internetowej ")},
        run(times, clBlue, underlined, normal, productinfo::homePageAddress()),
        run(times, clBlack, regular, normal, QStringLiteral(".")),
    };
    return runs;
}
