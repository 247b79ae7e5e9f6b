#pragma once

// The actions the browser tests do in the page, done on the desktop's core:
// dlugosc=N, wychyl=N, tlumienie=N, ruch=M (as the controls set them),
// start, clear, pause, resume, tick=N (at most N ticks, while the timer is
// on), run (ticks until the timer goes off).

#include "run/runcycle.h"

#include <cstdlib>
#include <string>
#include <string_view>

struct NativeWindow {
    MotionSettings settings{5, 15, 0, 0};
    RunCycle cycle;

    NativeWindow()
    {
        cycle.rys_tlo();
        cycle.rys_1(settings);
    }

    void ticks(int most)
    {
        for (int i = 0; i < most && cycle.enabled().timer; ++i)
            cycle.tick(settings);
    }

    // False for an action it does not know.
    bool act(std::string_view action)
    {
        const std::size_t equals = action.find('=');
        const std::string_view name = action.substr(0, equals);
        const int value = equals == std::string_view::npos ? 0 : std::atoi(std::string(action.substr(equals + 1)).c_str());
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
            ticks(value);
        } else if (name == "run") {
            ticks(10000);
        } else {
            return false;
        }
        return true;
    }
};
