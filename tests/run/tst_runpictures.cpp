#include <QTest>

#include "drawing/pendulumpicture.h"
#include "model/motionmodel.h"
#include "run/runcycle.h"

#include <algorithm>
#include <cstddef>

namespace {

// Copies the area of a picture onto a copy of it, as a shell copies what changed.
void copyArea(const PixelBuffer &picture, PixelBuffer &shown, const Rect &area)
{
    const std::ptrdiff_t width = picture.width();
    for (int y = area.y(); y < area.y() + area.height(); ++y) {
        const Rgb *row = picture.bits() + y * width + area.x();
        std::copy(row, row + area.width(), shown.bits() + y * width + area.x());
    }
}

// Follows a run cycle as a shell does, step by step, copying only the areas
// the pictures report: after each step the copies must be the pictures, and
// the pendulum the picture drawPendulum gives from nothing.
class PictureWatch {
public:
    explicit PictureWatch(RunCycle &cycle)
        : m_cycle(cycle)
        , m_shown1(cycle.wykres1().pixels())
        , m_shown2(cycle.wykres2().pixels())
    {
        cycle.wykres1().takeChangedArea();
        cycle.wykres2().takeChangedArea();
    }

    // What is wrong after a step with these settings; empty when nothing is.
    QString check(const MotionSettings &settings)
    {
        drawPendulum(m_full, m_cycle.values().kat, evaluateMotion(settings, 0).length);
        if (!(m_cycle.wykres1().pixels() == m_full.pixels()))
            return QStringLiteral("the pendulum is not its full picture");
        if (!shownWhole(m_cycle.wykres1(), m_shown1))
            return QStringLiteral("the pendulum changed outside the area it reported");
        if (!shownWhole(m_cycle.wykres2(), m_shown2))
            return QStringLiteral("the chart changed outside the area it reported");
        return {};
    }

private:
    static bool shownWhole(Canvas &canvas, PixelBuffer &shown)
    {
        copyArea(canvas.pixels(), shown, canvas.takeChangedArea());
        return shown == canvas.pixels();
    }

    RunCycle &m_cycle;
    Canvas m_full{160, 240};  // drawPendulum replaces the whole picture
    PixelBuffer m_shown1;
    PixelBuffer m_shown2;
};

QString describe(const MotionSettings &s)
{
    return QStringLiteral("D%1 A%2 T%3 M%4").arg(s.dlugosc).arg(s.wychyl).arg(s.tlumienie).arg(s.ruch);
}

} // namespace

// The pictures a run cycle keeps from tick to tick, against pictures drawn whole.
class TestRunPictures : public QObject {
    Q_OBJECT
private slots:
    void everySettingTickByTick_data();
    void everySettingTickByTick();
    void changesDuringAFreeRun_data();
    void changesDuringAFreeRun();
};

void TestRunPictures::everySettingTickByTick_data()
{
    QTest::addColumn<int>("ruch");
    QTest::addColumn<int>("tlumienie");
    QTest::addRow("damped oscillation, no damping") << 0 << 0;
    QTest::addRow("damped oscillation, T 37") << 0 << 37;
    QTest::addRow("damped oscillation, T 100") << 0 << 100;
    QTest::addRow("creeping motion, T 0") << 1 << 0;
    QTest::addRow("creeping motion, T 37") << 1 << 37;
    QTest::addRow("creeping motion, T 100") << 1 << 100;
}

// Every length and amplitude one after the other, as a user sets them after a
// run: the slider redraws the pendulum, "Wyczyść", "Start" and the whole run.
void TestRunPictures::everySettingTickByTick()
{
#ifdef OSCILORA_SANITIZED
    constexpr int step = 5;  // the sanitizers slow every tick down many times
#else
    constexpr int step = 1;
#endif
    QFETCH(int, ruch);
    QFETCH(int, tlumienie);
    RunCycle cycle;
    cycle.rys_tlo();
    PictureWatch watch(cycle);
    for (int dlugosc = 5; dlugosc <= 15; dlugosc += step) {
        for (int wychyl = 15; wychyl <= 25; wychyl += step) {
            const MotionSettings settings{dlugosc, wychyl, tlumienie, ruch};
            const auto verify = [&](const QString &step) {
                const QString wrong = watch.check(settings);
                if (!wrong.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("%1, %2: %3").arg(describe(settings), step, wrong)));
            };
            cycle.rys_1(settings);
            verify(QStringLiteral("slider moved"));
            cycle.clear(settings);
            verify(QStringLiteral("Wyczyść"));
            QCOMPARE(cycle.start(), StartOutcome::Started);
            for (int tick = 1; cycle.enabled().timer; ++tick) {
                cycle.tick(settings);
                verify(QStringLiteral("tick %1").arg(tick));
            }
        }
    }
}

void TestRunPictures::changesDuringAFreeRun_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addRow("length and amplitude moved as it swings")
        << "Kontynuacja, 20 ticks, D15, 20 ticks, A25, 20 ticks, D5, A15, 20 ticks";
    QTest::addRow("Wyczysc as it swings") << "Kontynuacja, 40 ticks, Wyczysc, 20 ticks, Wyczysc";
    QTest::addRow("damping and motion changed as it swings") << "Kontynuacja, 10 ticks, T100, 30 ticks, M1, T0, end";
    QTest::addRow("Start in a free run, then a second run") << "Kontynuacja, 7 ticks, Start, end, D11, A21, Start, end";
}

// Steps: Start, Kontynuacja, Wyczysc, "N ticks", "end" (ticks until the timer
// stops), and a slider set to a value: D (length, redraws the pendulum), A
// (amplitude, redraws it), T (damping), M (motion); from the start-up settings.
void TestRunPictures::changesDuringAFreeRun()
{
    QFETCH(QString, steps);
    MotionSettings settings{5, 15, 0, 0};
    RunCycle cycle;
    cycle.rys_tlo();
    cycle.rys_1(settings);
    PictureWatch watch(cycle);
    for (const QString &step : steps.split(u',', Qt::SkipEmptyParts)) {
        const QString word = step.trimmed();
        const int value = word.mid(1).toInt();
        if (word == u"Start") {
            cycle.start();
        } else if (word == u"Kontynuacja") {
            cycle.resume();
        } else if (word == u"Wyczysc") {
            cycle.clear(settings);
        } else if (word.endsWith(u" ticks")) {
            for (int tick = word.section(u' ', 0, 0).toInt(); tick > 0; --tick)
                cycle.tick(settings);
        } else if (word == u"end") {
            for (int tick = 0; cycle.enabled().timer && tick < 1000; ++tick)
                cycle.tick(settings);
        } else if (word.startsWith(u'D') || word.startsWith(u'A')) {
            (word[0] == u'D' ? settings.dlugosc : settings.wychyl) = value;
            cycle.rys_1(settings);
        } else if (word.startsWith(u'T') || word.startsWith(u'M')) {
            (word[0] == u'T' ? settings.tlumienie : settings.ruch) = value;
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(word)));
        }
        const QString wrong = watch.check(settings);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(word, wrong)));
    }
}

QTEST_APPLESS_MAIN(TestRunPictures)
#include "tst_runpictures.moc"
