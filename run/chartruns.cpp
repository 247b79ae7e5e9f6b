/*
 * Keeps the numeric traces: a run is begun with its first point, extended point by point and then
 * finished. Only the last run can be going, because begin finishes the one before it.
 */
#include "run/chartruns.h"

namespace {
// The longest run has a point at every tick up to 9.9 s and one more.
constexpr std::size_t pointsPerRun = 180;
constexpr std::size_t runsPerChart = 3;
} // namespace

ChartRuns::ChartRuns()
{
    m_runs.reserve(runsPerChart);
}

void ChartRuns::clear()
{
    m_runs.clear();
    ++m_revision;
}

void ChartRuns::begin(const MotionSettings &settings, Rgb colour, double kat)
{
    finish();
    ChartRun &run = m_runs.emplace_back(ChartRun{settings, colour, {}, true, ++m_serials, {}});
    run.kat.reserve(pointsPerRun);
    run.kat.push_back(kat);
    ++m_revision;
}

void ChartRuns::extend(const MotionSettings &settings, double kat)
{
    if (m_runs.empty() || !m_runs.back().going)
        return;
    ChartRun &run = m_runs.back();
    // Compared with the latest stretch, not the starting settings, so a change back also opens a
    // stretch. Before the push, kat.size() is the new point's index.
    if (settings != run.stretchSettings(run.stretchCount() - 1))
        run.changes.push_back({run.kat.size(), settings});
    run.kat.push_back(kat);
    ++m_revision;
}

void ChartRuns::finish()
{
    if (m_runs.empty() || !m_runs.back().going)
        return;
    m_runs.back().going = false;
    ++m_revision;
}
