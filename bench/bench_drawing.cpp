#include <benchmark/benchmark.h>

#include "drawing/canvas.h"
#include "drawing/pendulumpicture.h"
#include "drawing/plot.h"
#include "model/motionmodel.h"
#include "run/runcycle.h"

#include <vector>

namespace {

// One timer tick's drawing: the kept pendulum picture redrawn where it moved and
// one segment of the trace, on pictures that persist between ticks as in the window.
void BM_tickDrawing(benchmark::State &state)
{
    const MotionSettings settings{10, 20, 10, 0};
    std::vector<double> times;
    std::vector<double> angles;
    for (double czas = 0; czas <= maxRunTime; czas = nextTickTime(czas)) {
        times.push_back(czas);
        angles.push_back(evaluateMotion(settings, czas).kat);
    }
    const double length = evaluateMotion(settings, 0).length;

    PendulumPicture wykres1;
    Canvas wykres2(400, 250);
    drawPlotBackground(wykres2);
    TracePoints points;
    std::size_t tick = 0;
    for (auto _ : state) {
        wykres1.draw(angles[tick], length);
        extendTrace(wykres2, points, times[tick], angles[tick], 1);
        tick = (tick + 1) % times.size();
    }
    benchmark::DoNotOptimize(wykres1.canvas().pixels().bits());
    benchmark::DoNotOptimize(wykres2.pixels().bits());
}
BENCHMARK(BM_tickDrawing);

double pixelsIn(const Rect &area)
{
    return static_cast<double>(area.width()) * area.height();
}

// Whole runs as a shell drives them: "Wyczyść", "Start" and every tick, each
// tick followed by taking the areas the shell copies. pixels_per_tick is the
// mean of both pictures' areas over the ticks (at most 12,000).
void BM_wholeRun(benchmark::State &state, MotionSettings settings)
{
    RunCycle cycle;
    cycle.rys_tlo();
    double pixels = 0;
    double ticks = 0;
    for (auto _ : state) {
        cycle.clear(settings);
        cycle.start();
        cycle.wykres1().takeChangedArea();
        cycle.wykres2().takeChangedArea();
        while (cycle.enabled().timer) {
            cycle.tick(settings);
            pixels += pixelsIn(cycle.wykres1().takeChangedArea()) + pixelsIn(cycle.wykres2().takeChangedArea());
            ++ticks;
        }
    }
    state.counters["pixels_per_tick"] = pixels / ticks;
    state.counters["ticks_per_run"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_wholeRun, start_up, MotionSettings{5, 15, 0, 0});
BENCHMARK_CAPTURE(BM_wholeRun, longest_widest_undamped, MotionSettings{15, 25, 0, 0});

void BM_pendulumPicture(benchmark::State &state)
{
    Canvas wykres1(160, 240);
    double kat = 0.4;
    for (auto _ : state) {
        drawPendulum(wykres1, kat, 1.0);
        kat = -kat;
    }
    benchmark::DoNotOptimize(wykres1.pixels().bits());
}
BENCHMARK(BM_pendulumPicture);

void BM_plotBackground(benchmark::State &state)
{
    Canvas wykres2(400, 250);
    for (auto _ : state)
        drawPlotBackground(wykres2);
    benchmark::DoNotOptimize(wykres2.pixels().bits());
}
BENCHMARK(BM_plotBackground);

} // namespace

BENCHMARK_MAIN();
