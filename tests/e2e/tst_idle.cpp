#include <QTest>

#include "runstate.h"
#include "tform1.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace {

// Counts the timer events the application delivers to any of its objects.
class TimerEventCounter : public QObject {
public:
    TimerEventCounter() { qApp->installEventFilter(this); }
    ~TimerEventCounter() override { qApp->removeEventFilter(this); }

    QStringList receivers;  // class of the receiver, one entry per event

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            receivers << QString::fromLatin1(watched->metaObject()->className());
        return false;
    }
};

enum class Setup { StartUp, Paused, Ended, Running };

void prepare(TForm1 &form, Setup setup)
{
    switch (setup) {
    case Setup::StartUp:
        break;
    case Setup::Paused:
        form.Start1Click();
        form.Timer1Timer();
        form.Pauza1Click();
        break;
    case Setup::Ended:
        form.Start1Click();
        for (int ticks = 0; form.Timer1->isActive() && ticks < 1000; ++ticks)
            form.Timer1Timer();
        break;
    case Setup::Running:
        form.Start1Click();
        break;
    }
}

} // namespace

// While no run goes on, or a run is paused, nothing in the process wakes up
// on a timer, so the idle window costs no processor time.
class TestIdle : public QObject {
    Q_OBJECT
private slots:
    void init();
    void timerEventsOnlyDuringARun_data();
    void timerEventsOnlyDuringARun();
};

void TestIdle::init()
{
    czas = 0;
    przebieg = 0;
}

void TestIdle::timerEventsOnlyDuringARun_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("running");
    QTest::newRow("start-up") << Setup::StartUp << false;
    QTest::newRow("paused") << Setup::Paused << false;
    QTest::newRow("after a run") << Setup::Ended << false;
    // The counter does see the run's ticks.
    QTest::newRow("running") << Setup::Running << true;
}

void TestIdle::timerEventsOnlyDuringARun()
{
    QFETCH(Setup, setup);
    QFETCH(bool, running);

    TForm1 form;
    prepare(form, setup);
    QCOMPARE(form.Timer1->isActive(), running);

    // Let start-up work (first paint, deferred layout) settle first.
    QCoreApplication::processEvents();
    TimerEventCounter counter;
    // Several tick intervals of the run timer.
    QTest::qWait(200);
    if (running)
        QVERIFY(counter.receivers.contains(QLatin1String("QTimer")));
    else
        QVERIFY2(counter.receivers.isEmpty(), qPrintable(counter.receivers.join(u' ')));
}

QTEST_MAIN(TestIdle)
#include "tst_idle.moc"
