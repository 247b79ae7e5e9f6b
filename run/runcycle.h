#pragma once

#include "drawing/canvas.h"
#include "drawing/pendulumpicture.h"
#include "drawing/plot.h"
#include "model/motionmodel.h"
#include "run/chartruns.h"

#include <array>
#include <string_view>

// The states of the run cycle. FreeRun is the start-up state with the timer
// switched on by "Kontynuacja": a run without the preparations of "Start".
enum class RunState { StartUp, FreeRun, Running, Paused, Ended };

// What a state enables. "Koniec" and the help entries are always enabled.
struct EnabledControls {
    bool inputs;          // dlugosc, tlumienie, wychyl, opcje1
    bool startAndClear;   // "Start", "Wyczyść"
    bool pauseAndResume;  // "Pauza", "Kontynuacja"
    bool timer;           // the 30 ms tick
};

inline constexpr std::array<EnabledControls, 5> runStateTable{{
    //  inputs startAndClear pauseAndResume timer
    {true, true, true, false},    // StartUp
    {true, true, true, true},     // FreeRun
    {false, false, true, true},   // Running
    {false, false, true, false},  // Paused
    {true, true, false, false},   // Ended
}};

constexpr EnabledControls enabledIn(RunState state)
{
    return runStateTable[static_cast<std::size_t>(state)];
}

std::string_view runStateName(RunState state);

// Interval of the timer that calls tick(), in milliseconds.
inline constexpr int tickInterval = 30;

enum class StartOutcome {
    Started,
    Refused,  // a third trace: show TextKey::RefusedStart, nothing else changes
    Ignored,  // "Start" is disabled in this state
};

// The controls each part of EnabledControls switches, by their names.
struct ControlSwitch {
    std::string_view control;
    bool EnabledControls::*enabledBy;
};

inline constexpr std::array<ControlSwitch, 8> controlSwitches{{
    {"dlugosc", &EnabledControls::inputs},
    {"tlumienie", &EnabledControls::inputs},
    {"wychyl", &EnabledControls::inputs},
    {"opcje1", &EnabledControls::inputs},
    {"Start1", &EnabledControls::startAndClear},
    {"Wyczy1", &EnabledControls::startAndClear},
    {"Pauza1", &EnabledControls::pauseAndResume},
    {"Kontynuacja1", &EnabledControls::pauseAndResume},
}};

// The run's values, named as the program has always named them.
struct RunValues {
    double czas = 0;   // simulated time of the current run [s]
    double kat = 0;    // current deflection angle [rad], positive with the bob to the left
    int przebieg = 0;  // runs started since the chart was last cleared, refused ones included
};

// The commands, the tick and the end of a run, with the two pictures they draw.
// A shell applies enabled() to its controls and timer after every call, shows
// the canvases, and passes the settings of its controls to each evaluation of
// the model. A command that the current state disables changes nothing.
class RunCycle {
public:
    RunCycle();

    RunState state() const { return m_state; }
    EnabledControls enabled() const { return enabledIn(m_state); }
    const RunValues &values() const { return m_values; }

    Canvas &wykres1() { return m_pendulum.canvas(); }  // the pendulum, 160 x 240
    Canvas &wykres2() { return m_wykres2; }  // the chart, 400 x 250
    // The traces on the chart as numbers, for measuring and export.
    const ChartRuns &chartRuns() const { return m_chartRuns; }

    // "Start": counts the run; a third one is refused; else czas := 0 and the run goes.
    StartOutcome start();
    // "Wyczyść": czas := 0, the empty chart, the pendulum at full amplitude, przebieg := 0.
    void clear(const MotionSettings &settings);
    // "Pauza" and "Kontynuacja": the timer off and on.
    void pause();
    void resume();

    // One timer tick: rys_1, rys_2, the point recorded, then czas advances by 1/18 s.
    void tick(const MotionSettings &settings);

    // Evaluates the model at czas into kat, ends the run if it is over, draws the pendulum.
    void rys_1(const MotionSettings &settings);
    // Extends the trace on the chart to (czas, kat).
    void rys_2();
    // The empty chart.
    void rys_tlo();

private:
    void koniec();
    void recordPoint(const MotionSettings &settings);

    RunState m_state = RunState::StartUp;
    RunValues m_values;
    PendulumPicture m_pendulum;
    Canvas m_wykres2;
    TracePoints m_tracePoints;
    ChartRuns m_chartRuns;
};
