#include "tests/app/programtestmain.h"

#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/tform1.h"
#include "tests/e2e/xdisplay.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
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

// How the window becomes the active one: before the commands, or by a real
// click (on "Start", or at start-up on the chart) as without a window manager.
enum class Activation { First, ByClick };

// A real click at a point of the window, then the pointer off the window so
// that nothing stays under it.
bool click(const QWidget &widget, QPoint at)
{
    at = widget.mapTo(widget.window(), at);
    return xdisplay::xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), xdisplay::windowId(widget),
                              QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                              QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("0"),
                              QStringLiteral("0")});
}

void start(TForm1 &form, Activation activation)
{
    if (activation == Activation::First) {
        form.Start1Click();
        return;
    }
    QMenuBar *bar = form.menuBar();
    QVERIFY(click(*bar, bar->actionGeometry(form.controls().Start1).center()));
    QTRY_VERIFY_WITH_TIMEOUT(form.runCycle().values().przebieg == 1 && form.isActiveWindow(), xdisplay::patience);
}

void prepare(TForm1 &form, Setup setup, Activation activation)
{
    if (activation == Activation::First) {
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form, xdisplay::patience));
    }
    switch (setup) {
    case Setup::StartUp:
        if (activation == Activation::ByClick) {
            QVERIFY(click(*form.controls().wykres2, form.controls().wykres2->rect().center()));
            QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), xdisplay::patience);
        }
        break;
    case Setup::Paused:
        start(form, activation);
        form.Timer1Timer();
        form.Pauza1Click();
        break;
    case Setup::Ended:
        start(form, activation);
        for (int ticks = 0; form.controls().Timer1->isActive() && ticks < 1000; ++ticks)
            form.Timer1Timer();
        break;
    case Setup::Running:
        start(form, activation);
        break;
    }
}

} // namespace

// While no run goes on, or a run is paused, nothing in the process wakes up
// on a timer, so the idle window costs no processor time, however it was
// activated.
class TestIdle : public QObject {
    Q_OBJECT
private slots:
    void init();
    void timerEventsOnlyDuringARun_data();
    void timerEventsOnlyDuringARun();
};

void TestIdle::init()
{
}

void TestIdle::timerEventsOnlyDuringARun_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Activation>("activation");
    QTest::addColumn<bool>("running");
    QTest::newRow("start-up") << Setup::StartUp << Activation::First << false;
    QTest::newRow("start-up, activated by a click") << Setup::StartUp << Activation::ByClick << false;
    QTest::newRow("paused") << Setup::Paused << Activation::First << false;
    QTest::newRow("paused, activated by the click on Start") << Setup::Paused << Activation::ByClick << false;
    QTest::newRow("after a run") << Setup::Ended << Activation::First << false;
    QTest::newRow("after a run, activated by the click on Start") << Setup::Ended << Activation::ByClick << false;
    // The counter does see the run's ticks.
    QTest::newRow("running") << Setup::Running << Activation::First << true;
}

void TestIdle::timerEventsOnlyDuringARun()
{
    QFETCH(Setup, setup);
    QFETCH(Activation, activation);
    QFETCH(bool, running);

    TForm1 form;
    QVERIFY(QTest::qWaitForWindowExposed(&form, xdisplay::patience));
    QVERIFY(!form.isActiveWindow());
    prepare(form, setup, activation);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(form.controls().Timer1->isActive(), running);

    // Let start-up work (first paint, deferred layout) settle first.
    xdisplay::settle();
    TimerEventCounter counter;
    // Many tick intervals of the run timer, and several blinks of a text cursor.
    QTest::qWait(5000);
    if (running)
        QVERIFY(counter.receivers.contains(QLatin1String("QTimer")));
    else
        QVERIFY2(counter.receivers.isEmpty(), qPrintable(counter.receivers.join(u' ')));
}

OSCILORA_PROGRAM_TEST_MAIN(TestIdle)
#include "tst_idle.moc"
