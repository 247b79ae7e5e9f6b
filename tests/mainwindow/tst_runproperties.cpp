/*
 * Plays random sequences of commands, slider moves and ticks on a real form and checks it against
 * a small model after each step. Sequence performs a step on the form and updates its Expected
 * beside it; the test then compares the enabled controls, the run counter and the simulated time.
 * Steps whose control is disabled are skipped, so the form itself decides what may come next. One
 * generator with a fixed seed feeds all sequences, and a failure message lists the steps that led
 * to it.
 */
#include <QTest>

#include "mainwindow/qt/imageview.h"
#include "model/motionmodel.h"
#include "tests/mainwindow/runstates.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>
#include <random>

namespace {

enum class Step { Start, Clear, Pause, Continue, Tick, ManyTicks, Length, Amplitude, Damping, Kind };
// Must equal the number of Step values: random numbers from 0 to stepKinds - 1 are cast to Step,
// so a new value is not drawn until this grows.
constexpr int stepKinds = 10;

bool chartHas(const QImage &chart, QRgb colour)
{
    for (int y = 0; y < chart.height(); ++y) {
        // Reading a line as QRgb holds only for images with 32 bits per pixel; the comparison then
        // covers the whole pixel value, alpha included.
        const auto *line = reinterpret_cast<const QRgb *>(chart.constScanLine(y));
        for (int x = 0; x < chart.width(); ++x)
            if (line[x] == colour)
                return true;
    }
    return false;
}

// What the user sees after each step, predicted from the commands alone.
struct Expected {
    RunState state = RunState::StartUp;
    // Counts refused starts as well, so it can pass 2 while acceptedStarts stays at 2.
    int przebieg = 0;
    int acceptedStarts = 0;  // since the chart was last cleared
    double czas = 0;
};

// Keeps references to the form and the generator, so both must outlive it.
class Sequence {
public:
    Sequence(TForm1 &form, std::mt19937 &random) : form(form), random(random) {}

    // Performs one random step the user could take now; returns false if the
    // step was not available (a disabled command or control).
    bool perform(Step step, QString &what);
    // Refers to the live model, so what it shows changes with the next perform().
    const Expected &expected() const { return model; }

private:
    void tick();
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    TForm1 &form;
    std::mt19937 &random;
    Expected model;
};

void Sequence::tick()
{
    // Asked before the tick, because the form judges the end by the time it holds when the tick
    // comes in.
    const bool over = evaluateMotion(form.settings(), model.czas).over;
    form.Timer1Timer();
    if (over) {
        model.state = RunState::Ended;
        model.czas = 0;
    }
    // Added after an ending tick too, which leaves 1/18 s and not 0. Rounding to double after each
    // step matches the form bit for bit.
    model.czas = static_cast<double>(static_cast<long double>(model.czas) + 1.0L / 18);
}

// The availability check comes first in each case, so a step that returns false has changed
// neither the form nor the model.
bool Sequence::perform(Step step, QString &what)
{
    switch (step) {
    case Step::Start:
        if (!form.controls().Start1->isEnabled())
            return false;
        what = QStringLiteral("Start");
        // Counted before the limit is checked: the third start gives 3 and is refused, and the
        // count stays up until a clear.
        ++model.przebieg;
        if (model.przebieg > 2) {
            // Queued before Start1Click(), which blocks in the message box until OK is clicked.
            // The state and time in the model stay untouched.
            QTimer::singleShot(0, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Ok)->click();
            });
        } else {
            ++model.acceptedStarts;
            model.state = RunState::Running;
            model.czas = 0;
        }
        form.Start1Click();
        return true;
    case Step::Clear:
        if (!form.controls().Wyczy1->isEnabled())
            return false;
        what = QStringLiteral("Wyczysc");
        form.Wyczy1Click();
        // The state is left alone: clearing resets the counters and the time but does not start or
        // stop a run.
        model.przebieg = 0;
        model.acceptedStarts = 0;
        model.czas = 0;
        return true;
    case Step::Pause:
        if (!form.controls().Pauza1->isEnabled())
            return false;
        what = QStringLiteral("Pauza");
        form.Pauza1Click();
        // Pausing a free run leads back to StartUp, not Paused, since its inputs were never
        // disabled.
        if (model.state == RunState::Running)
            model.state = RunState::Paused;
        else if (model.state == RunState::FreeRun)
            model.state = RunState::StartUp;
        return true;
    case Step::Continue:
        if (!form.controls().Kontynuacja1->isEnabled())
            return false;
        what = QStringLiteral("Kontynuacja");
        form.Kontynuacja1Click();
        // The time is kept in both cases; continuing goes on from where the pause left it.
        if (model.state == RunState::Paused)
            model.state = RunState::Running;
        else if (model.state == RunState::StartUp)
            model.state = RunState::FreeRun;
        return true;
    case Step::Tick:
    case Step::ManyTicks: {
        if (!form.controls().Timer1->isActive())
            return false;
        // Up to 120 ticks cover 6.7 s, less than the 9.9 s limit, so an undamped run needs several
        // steps and others can fall in between.
        const int ticks = step == Step::Tick ? 1 : pick(2, 120);
        what = QStringLiteral("%1 ticks").arg(ticks);
        // Stops as soon as a tick ends the run, since a stopped timer would deliver no more.
        for (int i = 0; i < ticks && form.controls().Timer1->isActive(); ++i)
            tick();
        return true;
    }
    case Step::Length:
    case Step::Amplitude:
    case Step::Damping: {
        QScrollBar *bar = step == Step::Length ? form.controls().dlugosc
                        : step == Step::Amplitude ? form.controls().wychyl : form.controls().tlumienie;
        if (!bar->isEnabled())
            return false;
        const int value = pick(bar->minimum(), bar->maximum());
        what = QStringLiteral("slider to %1").arg(value);
        // A redraw of the pendulum may end a free run, as a tick would.
        const bool redraws = step != Step::Damping && value != bar->value();
        if (redraws) {
            // Built from the new value before the slider moves, because the bar still returns the
            // old one here.
            const MotionSettings next{step == Step::Length ? value : form.controls().dlugosc->value(),
                                      step == Step::Amplitude ? value : form.controls().wychyl->value(),
                                      form.controls().tlumienie->value(), form.controls().opcje1->itemIndex()};
            // A smaller amplitude ends a run sooner. At 0.5 m and damping 100 the limit is 1.97 s
            // for 25 degrees and 1.86 s for 15, so moving the slider at 35/18 = 1.94 s ends the
            // run.
            if (evaluateMotion(next, model.czas).over) {
                model.state = RunState::Ended;
                // No step is added here, unlike in tick(): an end caused by a redraw leaves the
                // time at 0.
                model.czas = 0;
            }
        }
        bar->setValue(value);
        return true;
    }
    case Step::Kind: {
        if (!form.controls().opcje1->isEnabled())
            return false;
        const int item = pick(0, 1);
        what = QStringLiteral("kind %1").arg(item);
        form.controls().opcje1->item(item)->click();
        return true;
    }
    }
    return false;
}

} // namespace

class TestRunProperties : public QObject {
    Q_OBJECT
private slots:
    void randomSequencesKeepTheRules();
};

void TestRunProperties::randomSequencesKeepTheRules()
{
#ifdef OSCILORA_SANITIZED
    constexpr int sequences = 500;  // the sanitizers slow every tick down many times
#else
    constexpr int sequences = 2000;
#endif
    constexpr int stepsPerSequence = 40;
    // The fixed seed makes a failure repeatable, but sequence n depends on the numbers drawn by
    // those before it, so it cannot be replayed alone.
    std::mt19937 random(20261215);

    for (int n = 0; n < sequences; ++n) {
        TForm1 form;
        Sequence sequence(form, random);
        QStringList history;
        for (int i = 0; i < stepsPerSequence; ++i) {
            const auto step = static_cast<Step>(std::uniform_int_distribution<int>(0, stepKinds - 1)(random));
            QString what;
            // A skipped step still uses up one of the 40, so the history is often shorter.
            if (!sequence.perform(step, what))
                continue;
            history << what;
            const Expected &expected = sequence.expected();
            const QString where = QStringLiteral("sequence %1 after: %2").arg(n).arg(history.join(", "));

            const QString mismatch = enabledStateMismatch(form, expected.state);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + "\n" + where));
            QVERIFY2(form.runCycle().values().przebieg == expected.przebieg, qPrintable(where));
            // Exact equality is intended: model and form add the same steps with the same
            // rounding.
            QVERIFY2(form.runCycle().values().czas == expected.czas, qPrintable(where));
        }
        // A blue trace only after a second accepted start since the chart was cleared.
        if (sequence.expected().acceptedStarts < 2)
            QVERIFY2(!chartHas(canvasImage(form.controls().wykres2->canvas()), colors::clBlue),
                     qPrintable(history.join(", ")));
    }
}

QTEST_MAIN(TestRunProperties)
#include "tst_runproperties.moc"
