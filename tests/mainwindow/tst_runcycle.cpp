/*
 * Clicks through the commands of a TForm1 and checks the run counter, the simulated time, the
 * enabled controls, the pixels of the chart and pendulum, and the keyboard focus. init() builds a
 * new form before a test and cleanup() destroys it, so no run carries over into the next test.
 * Most tests call Timer1Timer() themselves instead of waiting for the timer, which makes the tick
 * counts exact. Where a command blocks in a modal window, the test first queues a zero-delay
 * callback, which then runs inside that window's event loop.
 */
#include <QTest>

#include "drawing/pendulumpicture.h"
#include "help/qt/tform3.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/radiogroup.h"
#include "model/motionmodel.h"
#include "tests/mainwindow/runstates.h"

#include <QApplication>
#include <QMessageBox>

#include <map>
#include <memory>

namespace {

// Ticks the run until its timer stops; returns the number of ticks.
int runToEnd(TForm1 &form)
{
    int ticks = 0;
    // The cap of 1000 keeps a run that never ends from hanging the test; an undamped run takes 180
    // ticks. If the timer is already stopped, the result is 0.
    while (form.controls().Timer1->isActive() && ticks < 1000) {
        form.Timer1Timer();
        ++ticks;
    }
    return ticks;
}

// Columns of the chart that hold a pixel of the colour, leftmost and rightmost.
std::pair<int, int> columnsOf(const QImage &chart, QRgb colour)
{
    // Both stay -1 when no pixel has exactly this colour; the tests use that to show that a trace
    // is absent.
    int first = -1, last = -1;
    for (int x = 0; x < chart.width(); ++x)
        for (int y = 0; y < chart.height(); ++y)
            if (chart.pixel(x, y) == colour) {
                // Columns are visited from left to right, so the first hit fixes the left end and
                // each later hit moves the right end.
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

struct MessageBoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Stays 0 if no message box was open when the callback ran, so a missing box shows up as a
    // failed comparison.
    int shown = 0;
};

// Answers the next modal message box with OK and records what it showed.
void answerNextMessageBox(MessageBoxSeen &seen)
{
    // The callback holds seen by reference, so seen must still exist when the event loop runs it.
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        ++seen.shown;
        // The click ends the box's modal loop and lets the blocked command return, so the fields
        // are read before it.
        box->button(QMessageBox::Ok)->click();
    });
}

// The tick that ends a run sets the time back to 0 and then still adds its step, so a finished run
// stands at 1/18 s. The sum is taken in extended precision and then rounded, as in the run cycle.
const double firstTickAfterRun = static_cast<double>(0.0L + 1.0L / 18);

} // namespace

class TestRunCycle : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaultRunEndsAtItsLimit();
    void twoRunsRedThenBlue();
    void thirdStartIsRefused();
    void clearMakesTheNextRunRedAgain();
    void pauseAndContinue();
    void continueAtStartUpRunsInBlack();
    void timerOnLeavesARunningTimerAlone_data();
    void timerOnLeavesARunningTimerAlone();
    void slidersAfterARunRedrawAtFirstTick();
    void runGoesOnBehindAHelpWindow();
    void focusWaitsOnTheWindowThroughARun_data();
    void focusWaitsOnTheWindowThroughARun();

private:
    std::unique_ptr<TForm1> form;
};

void TestRunCycle::init()
{
    form = std::make_unique<TForm1>();
    // A failure here makes Qt Test skip the test function, so no test starts from a wrong state.
    QVERIFY2(enabledStateMismatch(*form, RunState::StartUp).isEmpty(),
             qPrintable(enabledStateMismatch(*form, RunState::StartUp)));
}

void TestRunCycle::cleanup()
{
    // The assignment in init() builds the new form before it deletes the old one; resetting here
    // keeps two forms from existing at once.
    form.reset();
}

void TestRunCycle::defaultRunEndsAtItsLimit()
{
    form->Start1Click();
    QCOMPARE(form->runCycle().values().przebieg, 1);
    QCOMPARE(form->runCycle().values().czas, 0.0);
    QVERIFY(enabledStateMismatch(*form, RunState::Running).isEmpty());

    // Ticks at t = 0, 1/18, ..., 179/18: the last one passes 9.9 s and ends the run.
    QCOMPARE(runToEnd(*form), 180);
    QCOMPARE(form->runCycle().values().czas, firstTickAfterRun);
    QVERIFY2(enabledStateMismatch(*form, RunState::Ended).isEmpty(),
             qPrintable(enabledStateMismatch(*form, RunState::Ended)));

    const QImage chart = canvasImage(form->controls().wykres2->canvas());
    const auto [first, last] = columnsOf(chart, colors::clRed);
    QCOMPARE(first, 30);  // the width-2 pen reaches one pixel left of x = 31
    QCOMPARE(last, 386);  // the last segment ends at t = 178/18 s
    QCOMPARE(columnsOf(chart, colors::clBlue).first, -1);
}

void TestRunCycle::twoRunsRedThenBlue()
{
    form->Start1Click();
    runToEnd(*form);
    // With the start-up length of 0.5 m and amplitude of 15 degrees, beta = 0.3 * sqrt(9.81 / 0.5)
    // = 1.33, so the second run ends after about ln(45) / 1.33 + 1 = 3.9 s.
    form->controls().tlumienie->setValue(30);
    form->Start1Click();
    QCOMPARE(form->runCycle().values().przebieg, 2);
    runToEnd(*form);

    const QImage chart = canvasImage(form->controls().wykres2->canvas());
    // The second start must leave the first trace in place, or there would be nothing to compare
    // with.
    QVERIFY(columnsOf(chart, colors::clRed).first >= 0);
    const auto [first, last] = columnsOf(chart, colors::clBlue);
    QCOMPARE(first, 30);
    QVERIFY(last > 31 && last < 386);  // damped: ends before the 9.9 s limit
}

void TestRunCycle::thirdStartIsRefused()
{
    form->Start1Click();
    runToEnd(*form);
    form->Start1Click();
    for (int i = 0; i < 20; ++i)
        form->Timer1Timer();
    // Pausing and continuing the second run must not count as a start: the next attempt below is
    // still number 3.
    form->Pauza1Click();
    form->Kontynuacja1Click();
    runToEnd(*form);
    const double timeBefore = form->runCycle().values().czas;
    // copy() makes a deep copy, so later drawing on the canvas cannot change the snapshot.
    const QImage chartBefore = canvasImage(form->controls().wykres2->canvas()).copy();
    const QImage pendulumBefore = canvasImage(form->controls().wykres1->canvas()).copy();

    // A refused start still raises the counter, to 3 and then 4, while the time, the controls and
    // both pictures stay as they were.
    for (int attempt = 3; attempt <= 4; ++attempt) {
        MessageBoxSeen seen;
        // This has to be queued before Start1Click(), which does not return until the box is
        // answered.
        answerNextMessageBox(seen);
        form->Start1Click();
        QCOMPARE(seen.shown, 1);
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QCOMPARE(seen.text, QStringLiteral("Możesz porównać tylko 2 przebiegi !  "
                                           "Wyczyść pole wykresu i nastepnie kontynuuj !"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(form->runCycle().values().przebieg, attempt);
        QCOMPARE(form->runCycle().values().czas, timeBefore);
        QVERIFY(enabledStateMismatch(*form, RunState::Ended).isEmpty());
        QCOMPARE(canvasImage(form->controls().wykres2->canvas()), chartBefore);
        QCOMPARE(canvasImage(form->controls().wykres1->canvas()), pendulumBefore);
    }
}

void TestRunCycle::clearMakesTheNextRunRedAgain()
{
    form->Start1Click();
    runToEnd(*form);
    form->Start1Click();
    runToEnd(*form);
    form->Wyczy1Click();
    QCOMPARE(form->runCycle().values().przebieg, 0);
    QCOMPARE(form->runCycle().values().czas, 0.0);
    const QImage empty = canvasImage(form->controls().wykres2->canvas());
    QCOMPARE(columnsOf(empty, colors::clRed).first, -1);
    QCOMPARE(columnsOf(empty, colors::clBlue).first, -1);

    form->Start1Click();
    QCOMPARE(form->runCycle().values().przebieg, 1);
    runToEnd(*form);
    // Column 386 is where a full undamped run ends, so the whole trace is red again, not just its
    // beginning.
    QCOMPARE(columnsOf(canvasImage(form->controls().wykres2->canvas()), colors::clRed).second, 386);
    QCOMPARE(columnsOf(canvasImage(form->controls().wykres2->canvas()), colors::clBlue).first, -1);
}

void TestRunCycle::pauseAndContinue()
{
    form->Start1Click();
    for (int i = 0; i < 10; ++i)
        form->Timer1Timer();
    form->Pauza1Click();
    QVERIFY(enabledStateMismatch(*form, RunState::Paused).isEmpty());
    const double pausedAt = form->runCycle().values().czas;
    // QCOMPARE compares doubles with a tolerance, so the rounding in ten added steps does not
    // matter.
    QCOMPARE(pausedAt, 10 / 18.0);
    form->Kontynuacja1Click();
    QVERIFY(enabledStateMismatch(*form, RunState::Running).isEmpty());
    // 10 ticks before the pause and 170 after it make the 180 of an unbroken run: the pause
    // neither loses nor repeats a tick.
    QCOMPARE(runToEnd(*form), 170);
}

void TestRunCycle::continueAtStartUpRunsInBlack()
{
    form->Kontynuacja1Click();
    QVERIFY(form->controls().Timer1->isActive());
    // A run begun by Kontynuacja leaves the inputs enabled, unlike one begun by Start.
    QVERIFY(form->controls().Start1->isEnabled() && form->controls().dlugosc->isEnabled() && form->controls().opcje1->isEnabled());
    QCOMPARE(runToEnd(*form), 180);
    QCOMPARE(form->runCycle().values().przebieg, 0);
    QVERIFY2(enabledStateMismatch(*form, RunState::Ended).isEmpty(),
             qPrintable(enabledStateMismatch(*form, RunState::Ended)));

    // The trace is in the chart pen's colour before any run: black, inside the plot area.
    const QImage chart = canvasImage(form->controls().wykres2->canvas());
    QCOMPARE(chart.pixel(31 + 1, 110 - 45), colors::clBlack);
    QCOMPARE(columnsOf(chart, colors::clRed).first, -1);
}

using Command = void (TForm1::*)();
// A test data column needs a registered metatype; this lets the table hold pointers to member
// functions.
Q_DECLARE_METATYPE(Command)

void TestRunCycle::timerOnLeavesARunningTimerAlone_data()
{
    QTest::addColumn<Command>("first");
    QTest::addColumn<Command>("second");
    QTest::addRow("Kontynuacja during a run") << &TForm1::Start1Click << &TForm1::Kontynuacja1Click;
    QTest::addRow("Start during a run begun by Kontynuacja")
        << &TForm1::Kontynuacja1Click << &TForm1::Start1Click;
}

// A restarted timer would wait a whole interval again and delay the next tick.
void TestRunCycle::timerOnLeavesARunningTimerAlone()
{
    QFETCH(Command, first);
    QFETCH(Command, second);
    (form.get()->*first)();
    // qSleep() does not process events, so no tick is delivered and the remaining time simply
    // shrinks by about 20 ms.
    QTest::qSleep(20);
    (form.get()->*second)();
    QVERIFY(form->controls().Timer1->isActive());
    // remainingTime() is -1 for a stopped timer, which would pass this check too; hence the
    // isActive() check before it.
    QVERIFY2(form->controls().Timer1->remainingTime() <= 10,
             qPrintable(QStringLiteral("%1 ms to the next tick").arg(form->controls().Timer1->remainingTime())));
}

void TestRunCycle::slidersAfterARunRedrawAtFirstTick()
{
    form->Start1Click();
    runToEnd(*form);
    QCOMPARE(form->runCycle().values().czas, firstTickAfterRun);
    form->controls().dlugosc->setValue(12);

    // Image comparison includes the size, so this canvas must measure the same as the one on the
    // form.
    Canvas expected(160, 240);
    const MotionState state = evaluateMotion(form->settings(), firstTickAfterRun);
    drawPendulum(expected, state.kat, state.length);
    QCOMPARE(canvasImage(form->controls().wykres1->canvas()), canvasImage(expected));
    QCOMPARE(form->runCycle().values().kat, state.kat);
    // The angle must already be below the amplitude: at 1.2 m it is 15 * cos(2.86 / 18), about
    // 14.8 degrees. A redraw at t = 0 would show the full 15.
    QVERIFY(state.kat < 15 * 3.1415 / 180);
}

void TestRunCycle::runGoesOnBehindAHelpWindow()
{
    form->Start1Click();
    bool ticked = false;
    bool description = false;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        description = qobject_cast<Tform3 *>(modal) != nullptr;
        // qWaitFor() keeps processing events, so here the real timer has to tick; the results go
        // into flags and are checked once the window is closed.
        ticked = QTest::qWaitFor([&] { return form->runCycle().values().czas > 0; }, 10000);
        // Without this the modal loop would go on and Opisprogramu1Click() would not return.
        if (modal)
            modal->close();
    });
    form->Opisprogramu1Click();
    QVERIFY(description);
    QVERIFY(ticked);
    QVERIFY(form->controls().Timer1->isActive());
}

void TestRunCycle::focusWaitsOnTheWindowThroughARun_data()
{
    // Qt Test calls this before init(), when there is no form yet, so the rows carry names and the
    // test looks up the widgets.
    QTest::addColumn<QString>("input");
    QTest::addRow("damping") << "tlumienie";
    QTest::addRow("amplitude") << "wychyl";
    QTest::addRow("motion choice") << "opcje1";
}

// A run disables the inputs: the window holds the keyboard meanwhile, and the
// input that had it gets it back when the run ends.
void TestRunCycle::focusWaitsOnTheWindowThroughARun()
{
    QFETCH(QString, input);
    const std::map<QString, QWidget *> inputs{
        {"tlumienie", form->controls().tlumienie}, {"wychyl", form->controls().wychyl}, {"opcje1", form->controls().opcje1->item(0)}};
    QWidget *focused = inputs.at(input);
    // focusWidget() is null while the application has no active window, so the focus checks need
    // the window activated first.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    form->Start1Click();
    QCOMPARE(QApplication::focusWidget(), form.get());
    for (int ticks = 0; form->controls().Timer1->isActive() && ticks < 1000; ++ticks)
        form->Timer1Timer();
    // Shows that the loop stopped because the run ended and not because of the cap.
    QVERIFY(!form->controls().Timer1->isActive());
    QCOMPARE(QApplication::focusWidget(), focused);
}

QTEST_MAIN(TestRunCycle)
#include "tst_runcycle.moc"
