// The pictures the desktop's core draws after a sequence of actions, for the
// browser tests to compare the page's canvases with: the pendulum's and then
// the chart's pixels as bytes R, G, B, A on standard output.
//
// Actions: dlugosc=N, wychyl=N, tlumienie=N, ruch=M (as the controls set
// them), start, clear, pause, resume, tick=N (at most N ticks, while the
// timer is on), run (ticks until the timer goes off).

#include "mainwindow/runcycle.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void write(const Canvas &canvas)
{
    const PixelBuffer &pixels = canvas.pixels();
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const Rgb pixel = pixels.pixel(x, y);
            const unsigned char rgba[4] = {static_cast<unsigned char>(rgb::red(pixel)),
                                           static_cast<unsigned char>(rgb::green(pixel)),
                                           static_cast<unsigned char>(rgb::blue(pixel)),
                                           static_cast<unsigned char>(rgb::alpha(pixel))};
            std::fwrite(rgba, 1, sizeof rgba, stdout);
        }
    }
}

void ticks(RunCycle &cycle, const MotionSettings &settings, int most)
{
    for (int i = 0; i < most && cycle.enabled().timer; ++i)
        cycle.tick(settings);
}

} // namespace

int main(int argc, char **argv)
{
    MotionSettings settings{5, 15, 0, 0};
    RunCycle cycle;
    cycle.rys_tlo();
    cycle.rys_1(settings);

    for (int i = 1; i < argc; ++i) {
        const std::string_view action = argv[i];
        const std::size_t equals = action.find('=');
        const std::string_view name = action.substr(0, equals);
        const int value = equals == std::string_view::npos ? 0 : std::atoi(argv[i] + equals + 1);
        if (name == "dlugosc" || name == "wychyl") {
            int &slider = name == "dlugosc" ? settings.dlugosc : settings.wychyl;
            if (slider != value) {
                slider = value;
                cycle.rys_1(settings);
            }
        } else if (name == "tlumienie") {
            settings.tlumienie = value;
        } else if (name == "ruch") {
            settings.ruch = value;
        } else if (name == "start") {
            cycle.start();
        } else if (name == "clear") {
            cycle.clear(settings);
        } else if (name == "pause") {
            cycle.pause();
        } else if (name == "resume") {
            cycle.resume();
        } else if (name == "tick") {
            ticks(cycle, settings, value);
        } else if (name == "run") {
            ticks(cycle, settings, 10000);
        } else {
            std::fprintf(stderr, "unknown action: %s\n", argv[i]);
            return 2;
        }
    }
    write(cycle.wykres1());
    write(cycle.wykres2());
    return 0;
}
