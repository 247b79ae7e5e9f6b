/*
 * Drives a RunCycle through comma-separated command words, with no window or timer, and compares
 * what is left: state, enabled controls, run number and time. The words go through perform, which
 * calls the cycle directly and uses runToEnd to tick until the state switches the timer off. The
 * table-driven test makes a fresh cycle for each row, so rows can't affect one another. Two
 * further tests look closely at the refused third start and at the exact tick that ends a run. The
 * same start-up settings feed each tick and each clearing, so the expected tick counts hold for
 * those settings alone.
 */
#include <QTest>

#include "run/runcycle.h"
#include "tests/model/ticktime.h"

namespace {

// Changing a value here can move the end of a run, and with it the 180 ticks and the limit time
// that the last test expects.
const MotionSettings startUpSettings{5, 15, 0, 0};

// Ticks while the state keeps the timer on; returns the number of ticks.
int runToEnd(RunCycle &cycle)
{
    // The cap of 1000 stops a cycle that keeps its timer on from hanging the test. A start-up run
    // needs 180 ticks, so a result of 1000 can only mean that it did not end.
    int ticks = 0;
    for (; cycle.enabled().timer && ticks < 1000; ++ticks)
        cycle.tick(startUpSettings);
    return ticks;
}

// Performs the commands one after another: Start, Wyczysc, Pauza, Kontynuacja,
// "tick", "3 ticks", and "end" (ticks until the run is over).
void perform(RunCycle &cycle, const QString &commands)
{
    // Spaces around the words are trimmed and empty parts skipped, so an empty string performs
    // nothing and leaves a fresh cycle. The tick words call tick() without asking whether the
    // timer is on, which lets a row send ticks to a paused or ended cycle. A failing QVERIFY or
    // QFAIL returns from this helper alone; the calling test goes on to its own comparisons.
    for (const QString &command : commands.split(u',', Qt::SkipEmptyParts)) {
        const QString word = command.trimmed();
        if (word == u"Start")
            cycle.start();
        else if (word == u"Wyczysc")
            cycle.clear(startUpSettings);
        else if (word == u"Pauza")
            cycle.pause();
        else if (word == u"Kontynuacja")
            cycle.resume();
        else if (word == u"tick")
            cycle.tick(startUpSettings);
        else if (word == u"3 ticks")
            for (int i = 0; i < 3; ++i)
                cycle.tick(startUpSettings);
        else if (word == u"end")
            QVERIFY(runToEnd(cycle) < 1000);
        else
            QFAIL(qPrintable(QStringLiteral("unknown command %1").arg(word)));
    }
}

} // namespace

// Lets RunState be stored in a test-data column and fetched again. The macro has to stand outside
// any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(RunState)

// The run cycle alone, without a window: what each sequence of commands leaves
// behind, and how a run ends.
class TestRunCycleCore : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // for each row added here.
    void commandsLeadToStates_data();
    void commandsLeadToStates();
    void thirdStartIsRefused();
    void startUpRunEndsOnTheTickAt179Eighteenths();
};

// Each row gives the commands and everything expected after the last of them. Where a command is
// expected to do nothing, the row repeats the values that held before it: "Start, tick, Start"
// keeps run 1 and one tick.
void TestRunCycleCore::commandsLeadToStates_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<RunState>("state");
    QTest::addColumn<bool>("inputs");          // and "Start", "Wyczyść"
    QTest::addColumn<bool>("pauseAndResume");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<int>("przebieg");
    QTest::addColumn<int>("ticks");            // czas is this many steps of 1/18 s

    using S = RunState;
    QTest::addRow("start-up") << "" << S::StartUp << true << true << false << 0 << 0;
    QTest::addRow("Pauza at start-up shows nothing") << "Pauza" << S::StartUp << true << true << false << 0 << 0;
    QTest::addRow("Start") << "Start" << S::Running << false << true << true << 1 << 0;
    QTest::addRow("Start, ticks") << "Start, 3 ticks" << S::Running << false << true << true << 1 << 3;
    QTest::addRow("Pauza") << "Start, tick, Pauza" << S::Paused << false << true << false << 1 << 1;
    QTest::addRow("paused: ticks stay out")
        << "Start, tick, Pauza, 3 ticks" << S::Paused << false << true << false << 1 << 1;
    QTest::addRow("Kontynuacja after Pauza")
        << "Start, tick, Pauza, Kontynuacja, tick" << S::Running << false << true << true << 1 << 2;
    QTest::addRow("Kontynuacja during a run") << "Start, Kontynuacja" << S::Running << false << true << true << 1 << 0;
    QTest::addRow("Wyczysc during a run is disabled")
        << "Start, tick, Wyczysc" << S::Running << false << true << true << 1 << 1;
    QTest::addRow("Start during a run is disabled")
        << "Start, tick, Start" << S::Running << false << true << true << 1 << 1;
    // One tick is expected although the run took 180, because the ending tick leaves czas at a
    // single step.
    QTest::addRow("run over") << "Start, end" << S::Ended << true << false << false << 1 << 1;
    QTest::addRow("ended: Pauza and Kontynuacja are disabled")
        << "Start, end, Kontynuacja, Pauza, tick" << S::Ended << true << false << false << 1 << 1;
    // Starting again sets the time back: one step is left by the first run's end, and after Start
    // and one tick the count is 1, not 2.
    QTest::addRow("second run") << "Start, end, Start, tick" << S::Running << false << true << true << 2 << 1;
    QTest::addRow("Wyczysc after a run") << "Start, end, Wyczysc" << S::Ended << true << false << false << 0 << 0;
    QTest::addRow("Wyczysc, then red again")
        << "Start, end, Start, end, Wyczysc, Start" << S::Running << false << true << true << 1 << 0;
    QTest::addRow("free run") << "Kontynuacja, 3 ticks" << S::FreeRun << true << true << true << 0 << 3;
    // Pausing a free run leads back to StartUp, not to Paused, but keeps the time, so three steps
    // remain and Kontynuacja goes on from there.
    QTest::addRow("free run paused")
        << "Kontynuacja, 3 ticks, Pauza" << S::StartUp << true << true << false << 0 << 3;
    QTest::addRow("free run resumed")
        << "Kontynuacja, 3 ticks, Pauza, Kontynuacja, tick" << S::FreeRun << true << true << true << 0 << 4;
    QTest::addRow("Wyczysc in a free run") << "Kontynuacja, 3 ticks, Wyczysc" << S::FreeRun << true << true << true << 0 << 0;
    QTest::addRow("Start in a free run") << "Kontynuacja, 3 ticks, Start" << S::Running << false << true << true << 1 << 0;
    QTest::addRow("free run over") << "Kontynuacja, end" << S::Ended << true << false << false << 0 << 1;
}

void TestRunCycleCore::commandsLeadToStates()
{
    QFETCH(QString, commands);
    QFETCH(RunState, state);
    QFETCH(bool, inputs);
    QFETCH(bool, pauseAndResume);
    QFETCH(bool, timer);
    QFETCH(int, przebieg);
    QFETCH(int, ticks);

    RunCycle cycle;
    perform(cycle, commands);
    QCOMPARE(cycle.state(), state);
    const EnabledControls enabled = cycle.enabled();
    QCOMPARE(enabled.inputs, inputs);
    // One column serves both flags, so a state in which the inputs and the Start and Wyczysc
    // buttons differ would need a column of its own.
    QCOMPARE(enabled.startAndClear, inputs);
    QCOMPARE(enabled.pauseAndResume, pauseAndResume);
    QCOMPARE(enabled.timer, timer);
    QCOMPARE(cycle.values().przebieg, przebieg);
    QCOMPARE(cycle.values().czas, timeAfterTicks(ticks));
}

// A third start is counted and refused, and so is every further one; nothing else changes.
void TestRunCycleCore::thirdStartIsRefused()
{
    RunCycle cycle;
    // Both permitted runs are used up first, the second with a pause in it, so the refusal is
    // tested from an ended state with run number 2.
    perform(cycle, QStringLiteral("Start, end, Start, 3 ticks, Pauza, Kontynuacja, end"));
    QCOMPARE(cycle.state(), RunState::Ended);
    const double timeBefore = cycle.values().czas;
    const double angleBefore = cycle.values().kat;
    // The attempts are numbered as the run counter must show them: 3 after the first refused
    // start, 4 after the next.
    for (int attempt = 3; attempt <= 4; ++attempt) {
        QCOMPARE(cycle.start(), StartOutcome::Refused);
        QCOMPARE(cycle.values().przebieg, attempt);
        QCOMPARE(cycle.state(), RunState::Ended);
        QCOMPARE(cycle.values().czas, timeBefore);
        QCOMPARE(cycle.values().kat, angleBefore);
    }
    // Clearing sets the counter back to 0, which is what makes the next start acceptable and gives
    // it number 1.
    cycle.clear(startUpSettings);
    QCOMPARE(cycle.start(), StartOutcome::Started);
    QCOMPARE(cycle.values().przebieg, 1);
}

// The run passes its 9.9 s limit on the tick at t = 179/18 s: that tick ends it
// and draws the pendulum at that time; czas then holds one step.
void TestRunCycleCore::startUpRunEndsOnTheTickAt179Eighteenths()
{
    RunCycle cycle;
    QCOMPARE(cycle.start(), StartOutcome::Started);
    double lastTickTime = -1;
    int ticks = 0;
    while (cycle.enabled().timer && ticks < 1000) {
        // The time is read before the tick because the tick moves it on, and the last one sets it
        // back to one step. The first tick is thus at t = 0 and the 180th at 179/18 = 9.944 s, the
        // first past 9.9 s; the one before is at 178/18 = 9.889 s.
        lastTickTime = cycle.values().czas;
        cycle.tick(startUpSettings);
        ++ticks;
    }
    QCOMPARE(ticks, 180);
    QCOMPARE(lastTickTime, timeAfterTicks(179));
    QCOMPARE(cycle.values().kat, evaluateMotion(startUpSettings, timeAfterTicks(179)).kat);
    QCOMPARE(cycle.state(), RunState::Ended);
    QCOMPARE(cycle.values().czas, timeAfterTicks(1));
}

// No application object is created, since ticks come from direct calls and no event loop is
// needed.
QTEST_APPLESS_MAIN(TestRunCycleCore)
#include "tst_runcyclecore.moc"
