#include <benchmark/benchmark.h>

#include "drawing/canvas.h"
#include "drawing/pendulumpicture.h"
#include "drawing/plot.h"
#include "model/motionmodel.h"

#include <vector>

namespace {

// One timer tick's drawing: the pendulum picture rebuilt from nothing and one
// segment of the trace, on views that persist between ticks as in the window.
void BM_tickDrawing(benchmark::State &state)
{
    const MotionSettings settings{10, 20, 10, 0};
    std::vector<double> times;
    std::vector<double> angles;
    for (double czas = 0; czas <= maxRunTime; czas = static_cast<double>(static_cast<long double>(czas) + 1.0L / 18)) {
        times.push_back(czas);
        angles.push_back(evaluateMotion(settings, czas).kat);
    }
    const double length = evaluateMotion(settings, 0).length;

    Canvas wykres1(160, 240);
    Canvas wykres2(400, 250);
    drawPlotBackground(wykres2);
    TracePoints points;
    std::size_t tick = 0;
    for (auto _ : state) {
        drawPendulum(wykres1, angles[tick], length);
        extendTrace(wykres2, points, times[tick], angles[tick], 1);
        tick = (tick + 1) % times.size();
    }
    benchmark::DoNotOptimize(wykres1.pixels().bits());
    benchmark::DoNotOptimize(wykres2.pixels().bits());
}
BENCHMARK(BM_tickDrawing);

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
