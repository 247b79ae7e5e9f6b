/*
 * Plays a whole run without a window and encodes text as UTF-8. wholeRun drives a RunCycle of its
 * own through the same calls in a fixed order, background and first picture before the start, then
 * ticks until the state is Ended.
 */
#include "mainwindow/headlessrun.h"

#include "mainwindow/runcycle.h"

ChartRuns wholeRun(const MotionSettings &settings)
{
    RunCycle cycle;
    // As the window opens: the empty chart, the pendulum at its amplitude.
    cycle.rys_tlo();
    cycle.rys_1(settings);
    cycle.start();
    // Nothing else ends this loop: it relies on tick() reaching Ended for the given settings.
    while (cycle.state() != RunState::Ended)
        cycle.tick(settings);
    return cycle.chartRuns();
}

std::string toUtf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Joins a surrogate pair and skips its second half: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;  // a lone surrogate
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            // Two bytes, the upper five bits first: θ (0x3B8) becomes CE B8.
            bytes += char(0xC0 | (c >> 6));
            bytes += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += char(0xE0 | (c >> 12));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xF0 | (c >> 18));
            bytes += char(0x80 | ((c >> 12) & 0x3F));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}
