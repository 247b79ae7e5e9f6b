// Runs the core through many settings as the desktop runs them and prints one
// line per setting at start-up and per tick of its run. Built natively and as
// WebAssembly from this one source; the two outputs must be identical.

#include "motionmodel.h"

#include <cstdio>
#include <vector>

namespace {

// Every length and amplitude in both motions, each with no damping, full damping
// and one setting that walks through 1 ... 99 as the sweep goes on.
std::vector<MotionSettings> sweepSettings()
{
    std::vector<MotionSettings> settings;
    int walk = 0;
    for (int ruch = 0; ruch <= 1; ++ruch) {
        for (int dlugosc = 5; dlugosc <= 15; ++dlugosc) {
            for (int wychyl = 15; wychyl <= 25; ++wychyl) {
                for (int tlumienie : {0, 1 + walk % 99, 100})
                    settings.push_back(MotionSettings{dlugosc, wychyl, tlumienie, ruch});
                walk += 37;
            }
        }
    }
    return settings;
}

void printLine(const MotionSettings &s, const char *moment, int tick)
{
    std::printf("D%d A%d T%d M%d %s %d\n", s.dlugosc, s.wychyl, s.tlumienie, s.ruch, moment, tick);
}

} // namespace

int main()
{
    long ticks = 0;
    const std::vector<MotionSettings> settings = sweepSettings();
    for (const MotionSettings &s : settings) {
        printLine(s, "start-up", 0);
        double czas = 0;
        for (int tick = 1;; ++tick, ++ticks) {
            const bool over = evaluateMotion(s, czas).over;
            czas = static_cast<double>(static_cast<long double>(czas) + 1.0L / 18);
            if (over) {
                printLine(s, "end", tick);
                ++ticks;
                break;
            }
            printLine(s, "tick", tick);
        }
    }
    std::printf("settings %zu ticks %ld\n", settings.size(), ticks);
    return 0;
}
