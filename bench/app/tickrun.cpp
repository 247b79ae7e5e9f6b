// One whole run with the start-up settings, ticked as the timer ticks it, each
// tick followed by the repaint it asks for; prints the number of ticks and of
// the pendulum's repaints, which must match. With --pomiary the "Pomiary"
// window is open and follows the run.
// bench/tick_instructions.sh counts the instructions of wholeRun() under
// callgrind, so start-up and shut-down stay out of the count.

#include "app/applicationsetup.h"
#include "bench/app/firstframewatcher.h"
#include "mainwindow/qt/charttoolsmenu.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/measurementswindow.h"
#include "mainwindow/qt/tform1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Kept out of line: callgrind collects from its entry to its return.
[[gnu::noinline]] int wholeRun(TForm1 &form)
{
    int ticks = 0;
    while (form.controls().Timer1->isActive()) {
        form.Timer1Timer();
        // The repaint the tick asked for, as the event loop would deliver it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        ++ticks;
    }
    return ticks;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    TForm1 form;
    if (!FirstFrameWatcher().waitForFirstFrame(form)) {
        std::fputs("no full frame within 10 s\n", stderr);
        return 1;
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--pomiary"))) {
        FirstFrameWatcher watcher;
        form.chartTools().run(ChartTool::Measurements);
        if (!watcher.waitForFirstFrame(*form.chartTools().measurementsWindow())) {
            std::fputs("no full frame of \"Pomiary\" within 10 s\n", stderr);
            return 1;
        }
    }
    form.Start1Click();
    // The controls "Start" disabled are repainted before the count begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const PaintCounter pendulum(*form.controls().wykres1);
    const int ticks = wholeRun(form);
    std::printf("%d %d\n", ticks, pendulum.paints);
    return 0;
}
