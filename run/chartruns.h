#pragma once

#include "drawing/rgb.h"
#include "model/motionmodel.h"

#include <cstddef>
#include <vector>

// A free run keeps its sliders enabled: its settings may change as it goes,
// and the trace jumps there.
struct SettingsChange {
    std::size_t point;  // the first point of kat under the new settings
    MotionSettings settings;
};

// The traces on the chart as numbers: for each run since the chart was last
// cleared, its settings, its colour and the angle of every point the chart
// shows. At most three runs share a chart: a free run switched on by
// "Kontynuacja" before the first "Start" (black), then the red and the blue one.

struct ChartRun {
    MotionSettings settings;  // as the run started
    Rgb colour;
    std::vector<double> kat;  // [rad] at t = n / 18 s, n = 0, 1, ...
    bool going = true;        // still extended by ticks
    unsigned serial = 0;      // tells this run from any other since the program started
    std::vector<SettingsChange> changes;  // in order; none for most runs

    // The trace in stretches of one setting each: the first under the
    // starting settings, one more after each change.
    std::size_t stretchCount() const { return changes.size() + 1; }
    std::size_t stretchBegin(std::size_t stretch) const { return stretch == 0 ? 0 : changes[stretch - 1].point; }
    std::size_t stretchEnd(std::size_t stretch) const
    {
        return stretch < changes.size() ? changes[stretch].point : kat.size();
    }
    const MotionSettings &stretchSettings(std::size_t stretch) const
    {
        return stretch == 0 ? settings : changes[stretch - 1].settings;
    }
};

class ChartRuns {
public:
    ChartRuns();

    const std::vector<ChartRun> &runs() const { return m_runs; }
    bool empty() const { return m_runs.empty(); }
    // Grows with every change, so a shell redraws only what changed.
    unsigned revision() const { return m_revision; }

    void clear();
    // A new trace starts at its first point.
    void begin(const MotionSettings &settings, Rgb colour, double kat);
    // The trace going gets its next point, evaluated with these settings.
    void extend(const MotionSettings &settings, double kat);
    // The trace going stops (the run ended, or another began).
    void finish();

private:
    std::vector<ChartRun> m_runs;
    unsigned m_revision = 0;
    unsigned m_serials = 0;
};
