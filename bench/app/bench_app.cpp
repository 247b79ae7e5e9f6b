// The whole program: one tick of a run, start-up to the first full frame and
// memory after start-up, each against a bare Qt window with the same kinds of
// widgets where that makes sense. Headless (offscreen platform).

#include "app/applicationsetup.h"
#include "bench/app/barewindow.h"
#include "bench/app/firstframewatcher.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/tform1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// The repaints asked for so far, as the event loop delivers them.
void deliverRepaints()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Ticks of a run with the start-up settings, without the event loop: the work
// of Timer1Timer alone, or with the repaint it asks for.
void BM_Timer1Timer(benchmark::State &state)
{
    const bool repaint = state.range(0) != 0;
    TForm1 form;
    FirstFrameWatcher().waitForFirstFrame(form);
    form.Start1Click();
    deliverRepaints();
    for (auto _ : state) {
        if (!form.controls().Timer1->isActive()) {
            // The run has ended: the next one, red again on a clean chart.
            state.PauseTiming();
            form.Wyczy1Click();
            form.Start1Click();
            deliverRepaints();
            state.ResumeTiming();
        }
        form.Timer1Timer();
        if (repaint)
            deliverRepaints();
    }
}
BENCHMARK(BM_Timer1Timer)->ArgName("repaint")->Arg(0)->Arg(1);

// Construction until every visible widget has been painted once. TForm1 shows
// itself and draws its pictures while being constructed.
template <class Window>
void BM_StartUp(benchmark::State &state)
{
    for (auto _ : state) {
            std::optional<FirstFrameWatcher> watcher(std::in_place);
        std::optional<Window> window(std::in_place);
        if (!window->isVisible())
            window->show();
        if (!watcher->waitForFirstFrame(*window))
            state.SkipWithError("no full frame within 10 s");
        state.PauseTiming();
        window.reset();
        watcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp<TForm1>)->Name("BM_StartUp/oscilora")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp<BareWindow>)->Name("BM_StartUp/bare")->Unit(benchmark::kMillisecond);

// The event loop of an idle window for 200 ms: at start-up, or with a run
// paused. Its processor time is what the program costs while nothing happens.
void BM_IdleEventLoop(benchmark::State &state)
{
    TForm1 form;
    FirstFrameWatcher().waitForFirstFrame(form);
    if (state.range(0) != 0) {
        form.Start1Click();
        form.Timer1Timer();
        form.Pauza1Click();
    }
    QCoreApplication::processEvents();  // the repaint the last tick asked for
    QEventLoop loop;
    for (auto _ : state) {
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
BENCHMARK(BM_IdleEventLoop)
    ->ArgName("paused")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(5);

// Resident memory of this process in KiB, from /proc/self/statm.
double residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() < 2 ? 0 : fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1024;
}

// Opens "Opis programu" and closes it again once it has painted itself.
void openDescription(TForm1 &form)
{
    QTimer::singleShot(0, [] {
        if (QWidget *window = QApplication::activeModalWidget()) {
            window->grab();
            window->close();
        }
    });
    form.Opisprogramu1Click();
}

// What opening and closing the description again and again retains: the growth of
// resident memory from the 10th to the 150th opening (it must stay within 1 MiB).
void BM_DescriptionOpenings(benchmark::State &state)
{
    TForm1 form;
    double growthKiB = 0;
    for (auto _ : state) {
        for (int opening = 1; opening <= 10; ++opening)
            openDescription(form);
        const double afterTen = residentKiB();
        for (int opening = 11; opening <= 150; ++opening)
            openDescription(form);
        growthKiB += residentKiB() - afterTen;
    }
    state.counters["growth_10_to_150_KiB"] =
        benchmark::Counter(growthKiB, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DescriptionOpenings)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr const char childOption[] = "--start-up-child";

// Memory a fresh process holds once the window has shown its first full frame:
// the process is this program run again with childOption. The time is that of
// the whole fresh process, from exec to exit.
void BM_FreshProcess(benchmark::State &state, const char *window)
{
    double residentKiB = 0, anonymousKiB = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(childOption), QString::fromLatin1(window)});
        if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0) {
            std::fputs(child.readAllStandardError().constData(), stderr);
            state.SkipWithError("the child process failed");
            break;
        }
        const QList<QByteArray> pages = child.readAllStandardOutput().split(' ');
        if (pages.size() != 2) {
            state.SkipWithError("the child process printed no page counts");
            break;
        }
        const double pageKiB = double(sysconf(_SC_PAGESIZE)) / 1024;
        residentKiB += pages.at(0).trimmed().toDouble() * pageKiB;
        anonymousKiB += pages.at(1).trimmed().toDouble() * pageKiB;
    }
    state.counters["rss_KiB"] = benchmark::Counter(residentKiB, benchmark::Counter::kAvgIterations);
    state.counters["anon_KiB"] =
        benchmark::Counter(anonymousKiB, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_FreshProcess, oscilora, "oscilora")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_FreshProcess, bare, "bare")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The child of BM_FreshProcess: starts like the program, shows the window,
// waits for its first full frame and prints the resident pages and, of them,
// those not backed by a file ("RESIDENT ANONYMOUS").
int freshProcess(int argc, char *argv[], const char *window)
{
    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    FirstFrameWatcher watcher;
    std::optional<TForm1> form;
    std::optional<BareWindow> bare;
    const QWidget *shown = nullptr;
    if (std::strcmp(window, "oscilora") == 0) {
        shown = &form.emplace();
    } else {
        bare.emplace().show();
        shown = &*bare;
    }
    if (!watcher.waitForFirstFrame(*shown)) {
        std::fputs("no full frame within 10 s\n", stderr);
        return 1;
    }

    // /proc/self/statm: size, resident, shared (file-backed resident), ... in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 3)
        return 1;
    const long resident = fields.at(1).toLong();
    const long shared = fields.at(2).toLong();
    std::printf("%ld %ld\n", resident, resident - shared);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Headless whatever the environment says; pixels as the program lays them out.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    if (argc == 3 && std::strcmp(argv[1], childOption) == 0)
        return freshProcess(argc, argv, argv[2]);

    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
