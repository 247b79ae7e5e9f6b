#include "run/runcycle.h"

#include "drawing/chartframe.h"

std::string_view runStateName(RunState state)
{
    switch (state) {
    case RunState::StartUp: return "start-up";
    case RunState::FreeRun: return "start-up, timer on";
    case RunState::Running: return "running";
    case RunState::Paused: return "paused";
    case RunState::Ended: return "ended";
    }
    return "?";
}

RunCycle::RunCycle()
    : m_wykres2(400, 250)
{
}

StartOutcome RunCycle::start()
{
    if (!enabled().startAndClear)
        return StartOutcome::Ignored;
    ++m_values.przebieg;
    if (m_values.przebieg > 2)
        return StartOutcome::Refused;
    m_values.czas = 0;
    m_state = RunState::Running;
    return StartOutcome::Started;
}

void RunCycle::clear(const MotionSettings &settings)
{
    if (!enabled().startAndClear)
        return;
    m_values.czas = 0;
    rys_tlo();
    rys_1(settings);
    m_values.przebieg = 0;
}

void RunCycle::pause()
{
    if (m_state == RunState::Running)
        m_state = RunState::Paused;
    else if (m_state == RunState::FreeRun)
        m_state = RunState::StartUp;
}

void RunCycle::resume()
{
    if (m_state == RunState::Paused)
        m_state = RunState::Running;
    else if (m_state == RunState::StartUp)
        m_state = RunState::FreeRun;
}

void RunCycle::tick(const MotionSettings &settings)
{
    if (!enabled().timer)
        return;
    rys_1(settings);
    rys_2();
    recordPoint(settings);
    // The step is added in extended precision and the sum kept as a double.
    m_values.czas = nextTickTime(m_values.czas);
}

void RunCycle::rys_1(const MotionSettings &settings)
{
    const MotionState motion = evaluateMotion(settings, m_values.czas);
    m_values.kat = motion.kat;
    if (motion.over)
        koniec();
    m_pendulum.draw(m_values.kat, motion.length);
}

void RunCycle::rys_2()
{
    extendTrace(m_wykres2, m_tracePoints, m_values.czas, m_values.kat, m_values.przebieg);
}

void RunCycle::rys_tlo()
{
    drawPlotBackground(m_wykres2);
    m_chartRuns.clear();
}

// The point rys_2 drew, or the start point it set: the tick that ended a run
// draws nothing.
void RunCycle::recordPoint(const MotionSettings &settings)
{
    if (m_state == RunState::Ended)
        return;
    if (m_values.czas != 0) {
        m_chartRuns.extend(settings, m_values.kat);
        return;
    }
    // A free run draws with the pen the chart has.
    const Rgb colour = chartframe::runColour(m_values.przebieg).value_or(m_wykres2.penColor());
    m_chartRuns.begin(settings, colour, m_values.kat);
}

// End of the run: czas := 0, the inputs enabled, "Pauza" and "Kontynuacja" not.
// Its trace ends too, also when a slider of a free run ends it between ticks.
void RunCycle::koniec()
{
    m_values.czas = 0;
    m_state = RunState::Ended;
    m_chartRuns.finish();
}
