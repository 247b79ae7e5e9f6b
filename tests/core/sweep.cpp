// Runs the core through many settings as the desktop runs them and prints, for
// each setting at start-up and after every tick of its run, a digest of the
// pixels of both pictures, and after each run a digest of its measurement
// table and of its CSV text; then the same digests of free runs whose
// settings change as they go. Built natively and as WebAssembly from this one
// source; the two outputs must be identical.

#include "drawing/pixelbuffer.h"
#include "model/motionmodel.h"
#include "run/runcycle.h"
#include "text/utf8text.h"
#include "tools/chartexport.h"
#include "tools/measurementtable.h"

#include <array>
#include <cinttypes>
#include <cstdint>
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

// 64-bit FNV-1a over the pixels taken in pairs, in four lanes so that the
// multiplications need not wait on one another. Every step is one-to-one in
// the pixel pair it takes in, so any one differing pair changes the digest.
// Each pixel is taken as 0xAARRGGBB, however the build packs it.
std::uint64_t digest(const PixelBuffer &picture)
{
    constexpr std::uint64_t prime = 0x100000001b3;
    constexpr std::uint64_t basis = 0xcbf29ce484222325;
    std::array<std::uint64_t, 4> lanes{basis, basis ^ 1, basis ^ 2, basis ^ 3};
    const Rgb *bits = picture.bits();
    const std::size_t count = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
    const auto pixel = [bits](std::size_t i) { return std::uint64_t{rgb::argb(bits[i])}; };
    const auto pair = [pixel](std::size_t i) { return pixel(i) << 32 | pixel(i + 1); };
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        for (std::size_t lane = 0; lane < lanes.size(); ++lane)
            lanes[lane] = (lanes[lane] ^ pair(i + 2 * lane)) * prime;
    }
    for (; i < count; ++i)
        lanes[0] = (lanes[0] ^ pixel(i)) * prime;
    std::uint64_t h = basis;
    for (const std::uint64_t lane : lanes)
        h = (h ^ lane) * prime;
    return h;
}

std::uint64_t textDigest(std::string_view text)
{
    std::uint64_t h = 0xcbf29ce484222325;
    for (const char byte : text)
        h = (h ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return h;
}

void printTools(const MotionSettings &s, const char *moment, const ChartRuns &runs)
{
    std::printf("D%d A%d T%d M%d %s %016" PRIx64 " csv %016" PRIx64 "\n", s.dlugosc, s.wychyl, s.tlumienie, s.ruch,
                moment, textDigest(toUtf8(plainText(measurementTable(runs, u',')))), textDigest(csvText(runs)));
}

void printPictures(const MotionSettings &s, const char *moment, int tick, RunCycle &cycle)
{
    std::printf("D%d A%d T%d M%d %s %d %016" PRIx64 " %016" PRIx64 "\n", s.dlugosc, s.wychyl, s.tlumienie, s.ruch,
                moment, tick, digest(cycle.wykres1().pixels()), digest(cycle.wykres2().pixels()));
}

} // namespace

int main()
{
    const std::vector<MotionSettings> settings = sweepSettings();
    long ticks = 0;
    for (const MotionSettings &s : settings) {
        // The pictures at start-up with these settings: a fresh chart, the
        // pendulum at full amplitude.
        RunCycle cycle;
        cycle.clear(s);
        printPictures(s, "start-up", 0, cycle);
        cycle.start();
        for (int tick = 1; cycle.enabled().timer; ++tick, ++ticks) {
            cycle.tick(s);
            printPictures(s, cycle.enabled().timer ? "tick" : "end", tick, cycle);
        }
        printTools(s, "measured", cycle.chartRuns());
    }
    // Free runs ("Kontynuacja" before "Start"), each setting for 40 ticks,
    // then the next one's.
    for (std::size_t i = 0; i + 1 < settings.size(); i += 7) {
        RunCycle cycle;
        cycle.clear(settings[i]);
        cycle.resume();
        for (std::size_t step = i; step < i + 2; ++step)
            for (int tick = 0; tick < 40; ++tick)
                cycle.tick(settings[step]);
        printTools(settings[i + 1], "changed", cycle.chartRuns());
    }
    std::printf("settings %zu ticks %ld\n", settings.size(), ticks);
    return 0;
}
