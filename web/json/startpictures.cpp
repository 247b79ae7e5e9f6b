/*
 * Draws the two start-up pictures with a RunCycle of its own and packs each as a palette and a
 * string of runs. writePicture first turns the pixels into symbols, then joins equal neighbours,
 * across row ends too, and appendRun writes each run through code.
 */
#include "web/json/startpictures.h"

#include "drawing/canvas.h"
#include "run/runcycle.h"
#include "settings/settingtable.h"
#include "web/json/jsontext.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace startpictures {
namespace {

constexpr int firstCode = '#';
constexpr int digitBase = 45;
constexpr int largestSymbol = '~' - firstCode - 1;  // 91 characters: the backslash is left out

char code(int number)
{
    // Codes from the backslash up move on by one: 56 gives '[', 57 gives ']' and 90 gives '~'.
    const int character = firstCode + number;
    return static_cast<char>(character >= '\\' ? character + 1 : character);
}

void appendRun(std::string &runs, int symbol, int length)
{
    runs += code(symbol);
    // A length of 100 leaves 99: code(45 + 9), then code(2), read back as 9 + 2 * 45. The last
    // digit stays below 45, which marks the run's end.
    int rest = length - 1;
    for (; rest >= digitBase; rest /= digitBase)
        runs += code(digitBase + rest % digitBase);
    runs += code(rest);
}

void writePicture(JsonText &json, const PixelBuffer &pixels)
{
    const int width = pixels.width();
    std::vector<Rgb> palette;
    // The symbol for "above" is the palette's final size, unknown until every pixel is seen, so -1
    // holds its place.
    std::vector<int> symbols;  // -1: as the pixel above
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb pixel = pixels.pixel(x, y);
            if (y > 0 && pixels.pixel(x, y - 1) == pixel) {
                symbols.push_back(-1);
                continue;
            }
            auto known = std::find(palette.begin(), palette.end(), pixel);
            if (known == palette.end())
                known = palette.insert(palette.end(), pixel);
            symbols.push_back(static_cast<int>(known - palette.begin()));
        }
    }
    const int above = static_cast<int>(palette.size());
    // The symbol for "above" must itself fit in one character, so a picture can have at most 90
    // colours.
    if (above > largestSymbol) {
        // A build-time check: the start-up pictures have a handful of colours.
        std::fprintf(stderr, "startpictures: %d colours are too many\n", above);
        std::abort();
    }
    std::string runs;
    for (std::size_t at = 0; at < symbols.size();) {
        std::size_t end = at;
        while (end < symbols.size() && symbols[end] == symbols[at])
            ++end;
        appendRun(runs, symbols[at] < 0 ? above : symbols[at], static_cast<int>(end - at));
        at = end;
    }

    json.beginObject().field("width", width).field("height", pixels.height());
    json.key("palette").beginArray();
    // Masking off the alpha byte keeps the number within a positive int.
    for (const Rgb colour : palette)
        json.value(static_cast<int>(rgb::argb(colour) & 0xffffffu));
    json.endArray().field("runs", std::string_view(runs)).endObject();
}

} // namespace

void write(JsonText &json)
{
    RunCycle cycle;
    // As the window opens: the empty chart, the pendulum at its first settings.
    cycle.rys_tlo();
    cycle.rys_1(defaultSettings());
    json.beginArray();
    // The pendulum comes first, the chart second.
    writePicture(json, cycle.wykres1().pixels());
    writePicture(json, cycle.wykres2().pixels());
    json.endArray();
}

} // namespace startpictures
