#include "run/headlessrun.h"

#include "run/runcycle.h"

ChartRuns wholeRun(const MotionSettings &settings)
{
    RunCycle cycle;
    // As the window opens: the empty chart, the pendulum at its amplitude.
    cycle.rys_tlo();
    cycle.rys_1(settings);
    cycle.start();
    while (cycle.state() != RunState::Ended)
        cycle.tick(settings);
    return cycle.chartRuns();
}
