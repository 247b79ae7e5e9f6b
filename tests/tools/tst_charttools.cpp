/*
 * Checks what is derived from the traces on the chart: measured periods and half times, the table,
 * the CSV and clipboard text, the cursor's readings, and the options that set up a run. Most tests
 * drive a RunCycle tick by tick, take its ChartRuns and measure them, then compare the result with
 * HandWorked, which repeats the physics independently of the measuring code. Others compare
 * recorded points with evaluateMotion at the same tick. Lengths are given in decimetres, damping
 * as a percentage and angles in the model's radians, so the expected values convert them. The
 * remaining tests feed text to the parsers and formatters and compare it with literals.
 */
#include <QTest>

#include "drawing/colors.h"
#include "model/measurement.h"
#include "run/runcycle.h"
#include "tests/model/ticktime.h"
#include "text/catalogue.h"
#include "text/numberformat.h"
#include "text/utf8text.h"
#include "tools/chartcursor.h"
#include "tools/chartexport.h"
#include "tools/measurementtable.h"
#include "tools/setupoptions.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

namespace {

// Runs as "Start" gives them, one after another on one chart.
ChartRuns chartAfter(std::initializer_list<MotionSettings> runs)
{
    // One cycle serves all the settings, so the runs land on one chart as the first and second
    // start. Two are the most it can hold, since a RunCycle refuses a third start until it is
    // cleared.
    RunCycle cycle;
    for (const MotionSettings &settings : runs) {
        cycle.start();
        // The loop ticks before it asks for the state. The tick that finds the run over is the one
        // that leaves Running, so the loop needs no count of its own.
        do
            cycle.tick(settings);
        while (cycle.state() == RunState::Running);
    }
    // The runs are returned by value, because the cycle they come from ends with this function.
    return cycle.chartRuns();
}

QString shown(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text));
}

// A row's cell for one run, by the row's header.
QString cellOf(const TextTable &table, std::u16string_view header, std::size_t column = 0)
{
    // The first row with this header wins. A column beyond the row's cells makes at() throw, while
    // an unknown header gives the text "no row", which then shows up in the failed comparison.
    for (const TextTable::Row &row : table.rows)
        if (row.header == header)
            return shown(row.cells.at(column));
    return QStringLiteral("no row");
}

// The chart's angles of a run with these settings, one per tick until its end.
std::vector<double> traceOf(const MotionSettings &settings)
{
    std::vector<double> kat;
    // The condition is tested before the point is stored, so the tick at which the motion is over
    // adds none. This is the same rule that runsOnTheChart checks for recorded runs.
    for (int n = 0; !evaluateMotion(settings, timeAfterTicks(n)).over; ++n)
        kat.push_back(evaluateMotion(settings, timeAfterTicks(n)).kat);
    return kat;
}

// A free run ("Kontynuacja" before "Start") whose sliders move as it goes:
// each step's settings for so many ticks.
struct FreeRunStep {
    int ticks;
    MotionSettings settings;
};
using FreeRunSteps = QList<FreeRunStep>;

// The damped oscillation theta0 e^(-beta t) cos(omega t) as a pupil writes it
// down: g = 9.81, with the exact pi of the formulas.
struct HandWorked {
    // Members are initialised in the order of this declaration, and beta uses omega0 while omega
    // uses both, so the order must stay.
    double omega0, beta, omega;

    // Decimetres are divided by 10 for metres. For D = 10, T = 70: omega0 = sqrt(9.81) = 3.13209,
    // beta = 0.7 * 3.13209 = 2.19246 and omega = 2.23674 1/s. The damping is read as a plain
    // percentage and ruch is ignored, so this holds only for the damped oscillation. The maximum
    // with 0 keeps rounding at T = 100 from putting a negative number under the root.
    explicit HandWorked(const MotionSettings &s)
        : omega0(std::sqrt(9.81 / (s.dlugosc / 10.0)))
        , beta(s.tlumienie / 100.0 * omega0)
        , omega(std::sqrt(std::max(omega0 * omega0 - beta * beta, 0.0)))
    {
    }

    // Defined only below critical damping: at T = 100 omega is 0 and there is no finite period.
    double period() const { return 2 * std::numbers::pi / omega; }
    double decrement() const { return beta * period(); }
    // Where e^(-beta t) cos(omega t) first falls to 1/2.
    double halfTime() const
    {
        // First an interval is found whose end lies below 1/2, then it is halved, with low kept on
        // the side still above 1/2. For D = 15, T = 90 the value at 1 s is already about 0.04, so
        // the interval stays 0 to 1, and 60 halvings shrink it below the precision of a double.
        double low = 0, high = 1;
        while (std::exp(-beta * high) * std::cos(omega * high) > 0.5)
            high *= 2;
        for (int i = 0; i < 60; ++i) {
            const double middle = (low + high) / 2;
            (std::exp(-beta * middle) * std::cos(omega * middle) > 0.5 ? low : high) = middle;
        }
        return low;
    }
};

// The settings read, and the message: empty, or holding `error`.
void compareSetup(const SetupResult &result, const QList<int> &settings, const QString &error)
{
    // An expected error is only a part of the message, so rows can name just the words that
    // matter. An empty one demands that there is no message at all.
    const QString message = shown(result.error);
    if (error.isEmpty())
        QCOMPARE(message, QString());
    else
        QVERIFY2(message.contains(error), qPrintable(message));
    const MotionSettings &s = result.setup.settings;
    // The settings are compared even when an error is expected; such rows demand the start-up
    // values. The extra parentheses keep the commas inside the braces from being taken as
    // separators of macro arguments.
    QCOMPARE((QList<int>{s.dlugosc, s.wychyl, s.tlumienie, s.ruch}), settings);
}

// The tolerance is a fraction of the expected value. That allows nothing when the expected value
// is 0, as for the decrement without damping, so floor gives an absolute allowance. A failure
// returns from this helper only, and the calling test carries on.
void compareRelative(double actual, double expected, double tolerance, double floor = 0)
{
    if (std::abs(actual - expected) > std::max(tolerance * std::abs(expected), floor))
        QFAIL(qPrintable(QStringLiteral("%1 is not within %2 %% of %3").arg(actual).arg(tolerance * 100).arg(expected)));
}

} // namespace

// Lets the list of steps be a test-data column. It needs the alias, as a type with a comma or a
// nested template is awkward to pass to the macro.
Q_DECLARE_METATYPE(FreeRunSteps)

class TestChartTools : public QObject {
    Q_OBJECT
private slots:
    // A slot with "_data" fills the table for the slot named like it without the suffix, which
    // then runs once per row. Slots without such a partner run once.
    void oscillationMeasured_data();
    void oscillationMeasured();
    void aperiodicMeasured_data();
    void aperiodicMeasured();
    void fewSwingsMeasured_data();
    void fewSwingsMeasured();
    void everySwingPastZeroOscillates();
    void settingsChangedMidRun_data();
    void settingsChangedMidRun();
    void noPeriodAcrossAJump();
    void measuredAsThePointsCome();
    void runsOnTheChart();
    void tableShowsEachRun();
    void csvMatchesTheModelAtEveryTick();
    void cursor();
    void commandLine_data();
    void commandLine();
    void addressQuery_data();
    void addressQuery();
    void settingsToShare();
    void usageText();
    void texts();
};

// D is the length in decimetres, A the amplitude in degrees and T the damping as a percentage of
// the critical value. The rows stay at T = 50 or below, where several swings remain to be
// measured. At T = 50 each turning point is already only about 0.16 of the one before it.
void TestChartTools::oscillationMeasured_data()
{
    QTest::addColumn<int>("D");
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("T");
    QTest::newRow("no damping, 0.5 m") << 5 << 25 << 0;
    QTest::newRow("light, 1 m") << 10 << 20 << 5;
    QTest::newRow("medium, 0.8 m") << 8 << 15 << 20;
    QTest::newRow("heavy, 1.5 m") << 15 << 20 << 50;
    QTest::newRow("three turning points, 0.5 m") << 5 << 15 << 50;
}

void TestChartTools::oscillationMeasured()
{
    QFETCH(int, D);
    QFETCH(int, A);
    QFETCH(int, T);
    const MotionSettings settings{D, A, T, 0};
    const ChartRuns chart = chartAfter({settings});
    QCOMPARE(chart.runs().size(), 1u);
    const MeasuredValues measured = measureRun(chart.runs()[0].kat);
    const HandWorked hand(settings);

    QVERIFY(measured.period);
    // The points are 1/18 = 0.056 s apart, yet the allowance is far smaller: for 0.5 m without
    // damping the period is 1.4185 s and 0.2 % of it 0.0028 s. Simply taking the nearest tick as
    // the crossing would not be good enough.
    compareRelative(*measured.period, hand.period(), 0.002);
    QVERIFY(measured.decrement);
    // Without damping the expected decrement and beta are 0, and only the floor of 1e-4 leaves
    // room for the error of measuring.
    compareRelative(*measured.decrement, hand.decrement(), 0.01, 1e-4);
    compareRelative(*measured.beta, hand.beta, 0.01, 1e-4);
    // Turning points alternate in sign, each smaller than the one before.
    for (std::size_t i = 1; i < measured.peaks.size(); ++i) {
        QVERIFY(measured.peaks[i].angle * measured.peaks[i - 1].angle < 0);
        // The factor 1 + 1e-3 is needed for the row without damping, where successive turning
        // points are equally high and a measured one may come out slightly larger.
        QVERIFY(std::abs(measured.peaks[i].angle) <= std::abs(measured.peaks[i - 1].angle) * (1 + 1e-3));
    }

    const ModelValues model = modelValues(settings);
    // Here formula is compared with formula, not with a measurement, so the tolerance is only that
    // of rounding. The model has to use the same g = 9.81 and the exact pi.
    compareRelative(model.naturalPeriod, 2 * std::numbers::pi * std::sqrt(D / 10.0 / 9.81), 1e-12);
    compareRelative(*model.dampedPeriod, hand.period(), 1e-12);
    compareRelative(*model.decrement, hand.decrement(), 1e-12);
    compareRelative(model.beta, hand.beta, 1e-12);
    // The model's own quantities, not derived again.
    const DerivedQuantities derived = derivedQuantities(settings);
    QCOMPARE(model.naturalPeriod, derived.naturalPeriod);
    QCOMPARE(model.dampedPeriod, derived.dampedPeriod);
    QCOMPARE(model.beta, derived.beta);
}

void TestChartTools::aperiodicMeasured_data()
{
    QTest::addColumn<int>("D");
    QTest::addColumn<int>("T");
    QTest::addColumn<int>("M");
    QTest::addColumn<double>("halfTime");  // worked out from the model's formula
    // The creeping motion's damping ratio is k = (3T + 200) / 100, and the angle decays at the
    // rate (k - sqrt(k^2 - 1)) omega0. For D = 5, T = 0: k = 2, the factor is 0.26795, omega0 =
    // 4.4294 1/s, and ln 2 / 1.1869 gives about 0.584 s.
    const auto creeping = [](int D, int T) {
        const double k = (3.0 * T + 200) / 100;
        return std::log(2.0) / ((k - std::sqrt(k * k - 1)) * std::sqrt(9.81 / (D / 10.0)));
    };
    QTest::newRow("creeping, least damping") << 5 << 0 << 1 << creeping(5, 0);
    QTest::newRow("creeping, 1.2 m") << 12 << 40 << 1 << creeping(12, 40);
    QTest::newRow("creeping, most damping") << 15 << 100 << 1 << creeping(15, 100);
    // At T = 100 omega is 0, so the cosine stays 1 and e^(-omega0 t) remains. For 1 m the half
    // time is ln 2 / sqrt(9.81) = 0.221 s.
    QTest::newRow("critical damping") << 10 << 100 << 0 << std::log(2.0) / std::sqrt(9.81);
}

void TestChartTools::aperiodicMeasured()
{
    QFETCH(int, D);
    QFETCH(int, T);
    QFETCH(int, M);
    QFETCH(double, halfTime);
    const MotionSettings settings{D, 20, T, M};
    const ChartRuns chart = chartAfter({settings});
    const MeasuredValues measured = measureRun(chart.runs()[0].kat);
    // A motion without swings has no period to build on, so decrement and beta must be empty too,
    // and the half time takes their place.
    QVERIFY(measured.aperiodic());
    QVERIFY(!measured.decrement && !measured.beta);
    QVERIFY(measured.halfTime);
    compareRelative(*measured.halfTime, halfTime, 0.002);
    // The model's value is held to a much closer tolerance than the measured one, which carries
    // the error of reading between ticks.
    compareRelative(*modelValues(settings).halfTime, halfTime, 1e-6);

    // The comma is the decimal mark. The table has to show a dash for the missing period and the
    // measured half time with four decimals, not the model's half time.
    const TextTable table = measurementTable(chart, u',');
    QCOMPARE(cellOf(table, u"Pomiar: rodzaj ruchu"), QStringLiteral("ruch aperiodyczny"));
    QCOMPARE(cellOf(table, u"Pomiar: okres T [s]"), QStringLiteral("—"));
    QCOMPARE(cellOf(table, u"Pomiar: czas spadku wychylenia do połowy [s]"),
             shown(fixedText(*measured.halfTime, 4, u',')));
}

void TestChartTools::fewSwingsMeasured_data()
{
    QTest::addColumn<int>("D");
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("T");
    // The number of zero crossings decides what a period can be read from: two span half a period,
    // three a whole one, and a single crossing gives none.
    QTest::addColumn<int>("crossings");
    QTest::addColumn<QString>("basis");
    // T = 2 pi / omega, omega = sqrt(omega0^2 - beta^2), beta = T/100 omega0, g = 9.81:
    // 1 m, beta/omega0 = 0.7: omega = 3.13209 * 0.714143 = 2.23674 1/s, T = 2.8091 s.
    QTest::newRow("the trace swings 1.4° past zero and back") << 10 << 20 << 70 << 2 << "półokresu (× 2)";
    QTest::newRow("half a period, 0.5 m") << 5 << 25 << 75 << 2 << "półokresu (× 2)";
    QTest::newRow("half a period, 1.5 m") << 15 << 15 << 72 << 2 << "półokresu (× 2)";
    // The swing past zero reaches only about 0.13° here, and a single crossing is expected. The
    // motion still counts as an oscillation although it has no period.
    QTest::newRow("one crossing: no period") << 15 << 20 << 90 << 1 << "—";
    QTest::newRow("one period") << 10 << 20 << 50 << 3 << "1 okresu";
}

void TestChartTools::fewSwingsMeasured()
{
    QFETCH(int, D);
    QFETCH(int, A);
    QFETCH(int, T);
    QFETCH(int, crossings);
    QFETCH(QString, basis);
    const MotionSettings settings{D, A, T, 0};
    const ChartRuns chart = chartAfter({settings});
    const MeasuredValues measured = measureRun(chart.runs()[0].kat);
    QCOMPARE(measured.zeroCrossings, static_cast<std::size_t>(crossings));
    const HandWorked hand(settings);
    // Confirms the period worked out in the comment beside the data, 2.8091 s, as a whole number
    // of 1e-4 s.
    if (D == 10 && T == 70)
        QCOMPARE(std::round(hand.period() * 1e4), 28091.0);

    const TextTable table = measurementTable(chart, u',');
    QCOMPARE(cellOf(table, u"Pomiar: rodzaj ruchu"), QStringLiteral("drgania"));
    QCOMPARE(cellOf(table, u"Pomiar: okres T wyznaczony z"), basis);
    // Period and half time replace each other: each branch checks that one of them is a number in
    // the table and the other a dash where it is tested.
    if (crossings < 2) {
        // Without a period the half time is measured, as of a creeping motion.
        QVERIFY(!measured.period);
        QCOMPARE(cellOf(table, u"Pomiar: okres T [s]"), QStringLiteral("—"));
        compareRelative(*measured.halfTime, hand.halfTime(), 0.002);
        QCOMPARE(cellOf(table, u"Pomiar: czas spadku wychylenia do połowy [s]"),
                 shown(fixedText(*measured.halfTime, 4, u',')));
        return;
    }
    QVERIFY(measured.period);
    // With only two or three crossings there is little to average, so the allowance is 0.5 %,
    // wider than the 0.2 % for the longer oscillations.
    compareRelative(*measured.period, hand.period(), 0.005);
    QCOMPARE(cellOf(table, u"Pomiar: okres T [s]"), shown(fixedText(*measured.period, 4, u',')));
    QCOMPARE(cellOf(table, u"Pomiar: czas spadku wychylenia do połowy [s]"), QStringLiteral("—"));
}

void TestChartTools::everySwingPastZeroOscillates()
{
    // Every damped setting: a trace that goes below zero is an oscillation,
    // and a period measured from however few swings is the model's.
    for (int D = 5; D <= 15; ++D) {
        // T stops short of 100 because critical damping has no swing past zero and HandWorked has
        // no finite period there. That leaves 11 lengths times 100 dampings, 1100 settings.
        for (int T = 0; T < 100; ++T) {
            const MotionSettings settings{D, 20, T, 0};
            const std::vector<double> kat = traceOf(settings);
            const MeasuredValues measured = measureRun(kat);
            const QByteArray name = QStringLiteral("D %1, T %2").arg(D).arg(T).toLatin1();
            const bool pastZero = *std::min_element(kat.begin(), kat.end()) < 0;
            // The inequality of two truth values demands that exactly one holds: either the trace
            // goes below zero or the motion is aperiodic.
            QVERIFY2(measured.aperiodic() != pastZero, name);
            // A missing period is accepted only with fewer than two crossings, so the measurement
            // can't avoid a hard case by giving none.
            if (measured.period)
                QVERIFY2(std::abs(*measured.period / HandWorked(settings).period() - 1) < 0.005, name);
            else
                QVERIFY2(measured.zeroCrossings < 2, name);
        }
    }
}

// The settings cells list a start time for each value only where that setting changes; one that
// stays the same is shown plainly. The CSV column holds the changes alone, so the settings at the
// beginning don't appear in it.
void TestChartTools::settingsChangedMidRun_data()
{
    QTest::addColumn<FreeRunSteps>("steps");
    QTest::addColumn<QStringList>("settingsCells");  // length, amplitude, damping, motion
    QTest::addColumn<QStringList>("csvChanges");     // at the rows of the changes, in order
    // 40 ticks = 2.222 s, 80 ticks = 4.444 s.
    QTest::newRow("length doubled") << FreeRunSteps{{40, {5, 20, 0, 0}}, {60, {10, 20, 0, 0}}}
                                    << QStringList{"od 0,000 s: 0,5 | od 2,222 s: 1", "20", "0", "drgający tłumiony"}
                                    << QStringList{"l = 1 m"};
    // Going back to the first length must open a third stretch and not rejoin the first. The
    // stretches begin at ticks 0, 40 and 80.
    QTest::newRow("length back as it was")
        << FreeRunSteps{{40, {5, 20, 10, 0}}, {40, {8, 20, 10, 0}}, {40, {5, 20, 10, 0}}}
        << QStringList{"od 0,000 s: 0,5 | od 2,222 s: 0,8 | od 4,444 s: 0,5", "20", "0,1", "drgający tłumiony"}
        << QStringList{"l = 0,8 m", "l = 0,5 m"};
    // T stays at 20, yet the shown damping changes with the motion: 20/100 = 0.2 for the
    // oscillation and (3 * 20 + 200)/100 = 2.6 for the creeping one.
    QTest::newRow("motion changed")
        << FreeRunSteps{{40, {10, 20, 20, 0}}, {40, {10, 20, 20, 1}}}
        << QStringList{"1", "20", "od 0,000 s: 0,2 | od 2,222 s: 2,6",
                       "od 0,000 s: drgający tłumiony | od 2,222 s: pełzający (aperiodyczny)"}
        << QStringList{"β/ω₀ = 2,6, ruch pełzający (aperiodyczny)"};
    QTest::newRow("all but the motion at once")
        << FreeRunSteps{{40, {12, 25, 5, 0}}, {50, {6, 15, 30, 0}}}
        << QStringList{"od 0,000 s: 1,2 | od 2,222 s: 0,6", "od 0,000 s: 25 | od 2,222 s: 15",
                       "od 0,000 s: 0,05 | od 2,222 s: 0,3", "drgający tłumiony"}
        << QStringList{"l = 0,6 m, θ₀ = 15°, β/ω₀ = 0,3"};
}

void TestChartTools::settingsChangedMidRun()
{
    QFETCH(FreeRunSteps, steps);
    QFETCH(QStringList, settingsCells);
    QFETCH(QStringList, csvChanges);
    RunCycle cycle;
    // Resuming a fresh cycle without a start begins a free run, in which the settings may change
    // from one tick to the next.
    cycle.resume();
    std::vector<int> firstTicks;
    int ticks = 0;
    for (const FreeRunStep &step : steps) {
        // Records the tick at which each step's settings first apply, counted from 0. These
        // numbers later check both the stretches' start times and the marked CSV rows.
        firstTicks.push_back(ticks);
        for (int i = 0; i < step.ticks; ++i, ++ticks)
            cycle.tick(step.settings);
    }
    // Changing the settings must not open a new run; it divides the one run into as many stretches
    // as there are steps.
    QCOMPARE(cycle.chartRuns().runs().size(), 1u);
    const ChartRun &run = cycle.chartRuns().runs().at(0);
    QCOMPARE(run.stretchCount(), static_cast<std::size_t>(steps.size()));

    // Each stretch measured on its own, against the model of its settings.
    const MeasuredRun measured = measureStretches(run, false);
    for (qsizetype k = 0; k < steps.size(); ++k) {
        const MotionSettings &settings = steps[k].settings;
        const MeasuredStretch &stretch = measured.stretches[static_cast<std::size_t>(k)];
        QCOMPARE(stretch.settings, settings);
        // A stretch keeps the time of the whole run, so the second one starts at 40 ticks and not
        // at 0.
        QCOMPARE(stretch.start, firstTicks[static_cast<std::size_t>(k)] * timeStep);
        QCOMPARE(stretch.model.naturalPeriod, modelValues(settings).naturalPeriod);
        // A creeping stretch has no period. Skipping it also keeps HandWorked to the motion that
        // its formulas describe.
        if (stretch.measured.period)
            compareRelative(*stretch.measured.period, HandWorked(settings).period(), 0.005);
        // Every amplitude listed is a turning point of the stretch's motion, none a jump.
        for (const Peak &peak : stretch.measured.peaks) {
            // New settings take effect at the running time, so the angle jumps at once to another
            // curve. A peak at the very start of a stretch would be that jump, hence the strict
            // comparison.
            QVERIFY(peak.time > stretch.start);
            // The slope is taken from the model 0.01 s before and after the peak. At a true
            // turning point it is nearly 0, and 0.05 rad/s leaves room for the error in the peak's
            // time.
            const double slope = (evaluateMotion(settings, peak.time + 0.01).kat
                                  - evaluateMotion(settings, peak.time - 0.01).kat) / 0.02;
            QVERIFY2(std::abs(slope) < 0.05, qPrintable(QString::number(toDegrees(peak.angle))));
            QVERIFY(std::abs(peak.angle - evaluateMotion(settings, peak.time).kat) < 1e-4);
        }
    }
    // The decrement, from pairs of peaks within a stretch, is the model's.
    if (measured.stretches.back().measured.decrement && steps.back().settings.tlumienie > 0)
        compareRelative(*measured.stretches.back().measured.decrement, HandWorked(steps.back().settings).decrement(),
                        0.01, 1e-4);

    // Shows that the table is built from the same stretches: the times in its cells are the first
    // ticks divided by 18, for example 40/18 = 2.222 s.
    const TextTable table = measurementTable(cycle.chartRuns(), u',');
    QCOMPARE((QStringList{cellOf(table, u"Długość wahadła l [m]"), cellOf(table, u"Amplituda początkowa θ₀ [°]"),
                          cellOf(table, u"Tłumienie β/ω₀"), cellOf(table, u"Ruch")}),
             settingsCells);

    // The file marks each change in a column of its own.
    const QStringList lines = QString::fromStdString(csvText(cycle.chartRuns()).substr(3)).split(QStringLiteral("\r\n"));
    // The column for changes is there because this run has some. The runs in
    // csvMatchesTheModelAtEveryTick have none and get no such column.
    QCOMPARE(lines[0], QStringLiteral("t [s];θ czarny [°];zmiana ustawień czarny"));
    QStringList marked;
    for (qsizetype n = 1; n < lines.size() - 1; ++n) {
        const QStringList fields = lines[n].split(QLatin1Char(';'));
        QCOMPARE(fields.size(), 3);
        if (!fields[2].isEmpty()) {
            // The mark has to stand in the row of the first point drawn with the new settings, not
            // in the row before it.
            QVERIFY(std::find(firstTicks.begin(), firstTicks.end(), n - 1) != firstTicks.end());
            marked.append(fields[2]);
        }
    }
    QCOMPARE(marked, csvChanges);
}

void TestChartTools::measuredAsThePointsCome()
{
    // A free run whose length and motion change as it goes, a run, cleared
    // away, then two more: the live table after every tick is the one worked
    // out afresh from all the points.
    const MotionSettings first{8, 25, 3, 0};
    const MotionSettings second{13, 15, 40, 1};
    RunCycle cycle;
    // This object lives through the whole test, so anything it carries over from tick to tick is
    // tested against the table built from nothing.
    LiveMeasurements live(u',');
    QVERIFY(!live.update(cycle.chartRuns()) || live.table() == measurementTable(ChartRuns(), u','));
    std::size_t changes = 0, ticks = 0;
    const auto tickAndCompare = [&](const MotionSettings &settings) {
        cycle.tick(settings);
        ++ticks;
        // update() returns whether the table changed, and each true adds 1. The total is compared
        // with the number of ticks at the end.
        changes += live.update(cycle.chartRuns());
        std::vector<MeasuredRun> afresh;
        for (const ChartRun &run : cycle.chartRuns().runs()) {
            afresh.push_back(measureStretches(run, true));
            // Only a run with unchanged settings is one stretch covering all its points, so only
            // there can a measurer fed the whole trace be compared with it.
            if (run.changes.empty()) {
                TraceMeasurer measurer;
                measurer.follow(run.kat);
                // The second argument tells whether the run is finished. For a finished run the
                // result must also equal measureRun, which ties together all three ways of
                // measuring.
                QCOMPARE(afresh.back().stretches.at(0).measured, measurer.values(run.kat, !run.going));
                if (!run.going)
                    QCOMPARE(afresh.back().stretches.at(0).measured, measureRun(run.kat));
            }
        }
        QVERIFY(live.table() == measurementTable(afresh, u','));
    };
    const auto wholeRun = [&](const MotionSettings &settings) {
        cycle.start();
        do
            tickAndCompare(settings);
        while (cycle.state() == RunState::Running);
    };
    cycle.resume();
    // Four settings of 25 ticks each give three changes. Returning to the first settings and then
    // switching to the creeping motion covers both a repeated value and a period that disappears.
    for (const MotionSettings &settings : {first, MotionSettings{12, 25, 3, 0}, first, second})
        for (int i = 0; i < 25; ++i)
            tickAndCompare(settings);
    // This start ends the free run, which stays on the chart as the first run and keeps its three
    // changes.
    wholeRun(first);
    QCOMPARE(cycle.chartRuns().runs().at(0).changes.size(), 3u);
    cycle.clear(first);
    // Clearing removes runs where until now points were only added. The live table has to notice
    // this and become empty, not keep the old columns.
    QVERIFY(live.update(cycle.chartRuns()));
    QVERIFY(live.table() == measurementTable(ChartRuns(), u','));
    // The counter was cleared as well, so two further starts are accepted.
    wholeRun(second);
    wholeRun(first);
    QCOMPARE(cycle.chartRuns().runs().size(), 2u);
    QVERIFY(live.table() == measurementTable(cycle.chartRuns(), u','));
    // The texts are rebuilt only now and then, as values appear.
    QVERIFY2(changes * 3 < ticks, qPrintable(QStringLiteral("%1 of %2").arg(changes).arg(ticks)));
}

void TestChartTools::noPeriodAcrossAJump()
{
    // 0.5 m crosses down at 0.355 s; at 0.5 s the length becomes 1.5 m, whose
    // motion is then still to the left and crosses down at 0.614 s, up only
    // at 1.843 s. Two crossings down with none up between: no period.
    RunCycle cycle;
    cycle.resume();
    // These are ticks 0 to 8, the last at 8/18 = 0.444 s, so the new length takes effect at 9/18 =
    // 0.5 s.
    for (int i = 0; i < 9; ++i)
        cycle.tick({5, 20, 0, 0});
    // Ticks 9 to 24 end at 24/18 = 1.333 s, before the upward crossing at 1.843 s. More ticks
    // would let the second stretch find a real period and defeat the test.
    for (int i = 0; i < 16; ++i)
        cycle.tick({15, 20, 0, 0});
    const ChartRun &run = cycle.chartRuns().runs().at(0);
    QCOMPARE(run.changes.size(), 1u);
    // Makes sure the case is the intended one: the trace goes from negative to positive between
    // two points, which looks like an upward crossing but is only the jump.
    QVERIFY(run.kat[8] < 0 && run.kat[9] > 0);
    const MeasuredRun measured = measureStretches(run, false);
    for (const MeasuredStretch &stretch : measured.stretches) {
        QCOMPARE(stretch.measured.zeroCrossings, 1u);
        QVERIFY(!stretch.measured.period);
    }
    const TextTable table = measurementTable(cycle.chartRuns(), u',');
    // Both stretches pass zero, so the motion is an oscillation even though its period is unknown.
    QCOMPARE(cellOf(table, u"Pomiar: rodzaj ruchu"), QStringLiteral("drgania"));
    QCOMPARE(cellOf(table, u"Pomiar: okres T [s]"), QStringLiteral("—"));
    QCOMPARE(cellOf(table, u"Długość wahadła l [m]"), QStringLiteral("od 0,000 s: 0,5 | od 0,500 s: 1,5"));
}

void TestChartTools::runsOnTheChart()
{
    const MotionSettings first{10, 20, 10, 0};
    const MotionSettings second{5, 15, 100, 1};
    RunCycle cycle;
    // Before "Start", "Kontynuacja" runs free, in the chart pen's black.
    cycle.resume();
    for (int i = 0; i < 5; ++i)
        cycle.tick(first);
    // Starting during the free run closes that trace with its five points and opens a new one in
    // red. The second start gives blue.
    cycle.start();
    do
        cycle.tick(first);
    while (cycle.state() == RunState::Running);
    cycle.start();
    cycle.tick(second);
    cycle.tick(second);

    const std::vector<ChartRun> &runs = cycle.chartRuns().runs();
    QCOMPARE(runs.size(), 3u);
    QCOMPARE(runs[0].colour, colors::clBlack);
    QCOMPARE(runs[0].kat.size(), 5u);
    QVERIFY(!runs[0].going);
    QCOMPARE(runs[1].colour, colors::clRed);
    QVERIFY(!runs[1].going);
    // A point for every tick the chart drew, from t = 0 to the last tick before the end.
    int ticks = 0;
    // The tick that finds the motion over draws no point, so the number of ticks before it is the
    // number of points expected.
    while (!evaluateMotion(first, timeAfterTicks(ticks)).over)
        ++ticks;
    QCOMPARE(runs[1].kat.size(), static_cast<std::size_t>(ticks));
    for (std::size_t n = 0; n < runs[1].kat.size(); ++n)
        QCOMPARE(runs[1].kat[n], evaluateMotion(first, timeAfterTicks(static_cast<int>(n))).kat);
    QCOMPARE(runs[2].colour, colors::clBlue);
    QCOMPARE(runs[2].settings.ruch, 1);
    // Two ticks leave the third run unfinished, which separates its flag from those of the two
    // closed runs.
    QVERIFY(runs[2].going);

    // "Wyczyść" clears them with the chart.
    const unsigned before = cycle.chartRuns().revision();
    cycle.pause();
    RunCycle ended;
    ended.start();
    do
        ended.tick(first);
    while (ended.state() == RunState::Running);
    ended.clear(first);
    QVERIFY(ended.chartRuns().empty());
    // Neither the pause nor clearing the other cycle touches this cycle's traces, so its revision
    // must be the same as before.
    QVERIFY(cycle.chartRuns().revision() == before);

    // A slider that ends a paused free run ends its trace too.
    RunCycle free;
    free.resume();
    for (int i = 0; i < 60; ++i)
        free.tick(first);
    free.pause();
    free.rys_1({10, 20, 60, 0});
    QCOMPARE(free.state(), RunState::Ended);
    QVERIFY(!free.chartRuns().runs().at(0).going);
}

void TestChartTools::tableShowsEachRun()
{
    // Without runs the table has no columns, and as plain text it is a single line saying so.
    QVERIFY(measurementTable(ChartRuns(), u',').columnHeaders.empty());
    QCOMPARE(shown(plainText(measurementTable(ChartRuns(), u','))),
             shown(text(TextKey::NoRuns)) + QLatin1Char('\n'));

    const ChartRuns chart = chartAfter({{8, 20, 30, 0}, {15, 25, 50, 1}});
    const TextTable table = measurementTable(chart, u',');
    QCOMPARE(table.columnHeaders.size(), 2u);
    QCOMPARE(shown(table.columnHeaders[0]), QStringLiteral("Przebieg czerwony"));
    QCOMPARE(shown(table.columnHeaders[1]), QStringLiteral("Przebieg niebieski"));
    // Rows are addressed by position here, so this test also fixes their order. A row added in
    // between shifts the numbers used below.
    const auto cells = [&table](int row) {
        return QStringList{shown(table.rows.at(row).header), shown(table.rows.at(row).cells[0]),
                           shown(table.rows.at(row).cells[1])};
    };
    // The settings as the value labels show them.
    QCOMPARE(cells(0), (QStringList{"Długość wahadła l [m]", "0,8", "1,5"}));
    QCOMPARE(cells(1), (QStringList{"Amplituda początkowa θ₀ [°]", "20", "25"}));
    // The first run's 30/100 gives 0.3. The second creeps, so its ratio is (3 * 50 + 200)/100 =
    // 3.5.
    QCOMPARE(cells(2), (QStringList{"Tłumienie β/ω₀", "0,3", "3,5"}));
    QCOMPARE(cells(3), (QStringList{"Ruch", "drgający tłumiony", "pełzający (aperiodyczny)"}));
    QCOMPARE(cells(4), (QStringList{"Pomiar: rodzaj ruchu", "drgania", "ruch aperiodyczny"}));
    QCOMPARE(cells(6), (QStringList{"Pomiar: okres T wyznaczony z", "3 okresów", "—"}));
    // T0 = 2 pi sqrt(0.8 / 9.81) = 1.7943 s; 2 pi sqrt(1.5 / 9.81) = 2.4569 s.
    QCOMPARE(cells(11), (QStringList{"Model: okres własny T₀ = 2π√(l/g) [s]", "1,7943", "2,4569"}));
    for (const TextTable::Row &row : table.rows)
        QCOMPARE(row.cells.size(), 2u);

    // In a terminal: the columns start where their headers do.
    const QStringList lines = shown(plainText(table)).split(QLatin1Char('\n'));
    const qsizetype column = lines[0].indexOf(QStringLiteral("Przebieg czerwony"));
    QCOMPARE(lines[1].indexOf(QStringLiteral("0,8")), column);
    QCOMPARE(lines[4].indexOf(QStringLiteral("drgający")), column);
}

void TestChartTools::csvMatchesTheModelAtEveryTick()
{
    const MotionSettings red{12, 25, 15, 0};
    const MotionSettings blue{6, 18, 60, 1};
    const ChartRuns chart = chartAfter({red, blue});
    const std::string csv = csvText(chart);
    // The three bytes are the UTF-8 byte order mark. They belong to no field, so they are cut off
    // before the lines are split.
    QVERIFY(csv.starts_with("\xef\xbb\xbf"));
    const QStringList lines = QString::fromStdString(csv.substr(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines[0], QStringLiteral("t [s];θ czerwony [°];θ niebieski [°]"));
    QCOMPARE(lines.last(), QString());
    const std::size_t rows = std::max(chart.runs()[0].kat.size(), chart.runs()[1].kat.size());
    // The header and the empty text after the last line break make two entries more than there are
    // points in the longer run.
    QCOMPARE(static_cast<std::size_t>(lines.size()), rows + 2);

    const MotionSettings settings[] = {red, blue};
    for (std::size_t n = 0; n < rows; ++n) {
        const QStringList fields = lines[static_cast<qsizetype>(n + 1)].split(QLatin1Char(';'));
        QCOMPARE(fields.size(), 3);
        for (const QString &field : fields)
            QVERIFY2(field.isEmpty() || field.section(QLatin1Char(','), 1).size() == 4, qPrintable(field));
        const auto number = [](QString field) { return field.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        // Both sides are rounded to whole steps of 1e-4 s: row 1 holds 0.0556 for 1/18, which
        // gives 556 on each side.
        QCOMPARE(std::round(number(fields[0]) * 1e4), std::round(static_cast<double>(n) / 18 * 1e4));
        for (int run = 0; run < 2; ++run) {
            // The rows go on until the longer run ends, and from the end of the shorter one its
            // fields stay empty.
            if (n >= chart.runs()[run].kat.size()) {
                QVERIFY(fields[run + 1].isEmpty());
                continue;
            }
            // The conversion to degrees uses 3.1415 and not the exact pi. At 20° the two differ by
            // about 0.0006°, more than ten times the allowance in the check that follows.
            const double model = evaluateMotion(settings[run], timeAfterTicks(static_cast<int>(n))).kat * 180 / 3.1415;
            // Half a unit of the fourth decimal is the most that rounding can move a value; the
            // extra 1e-9 covers errors of calculation.
            QVERIFY2(std::abs(number(fields[run + 1]) - model) <= 0.5e-4 + 1e-9, qPrintable(fields[run + 1]));
        }
    }

    // The clipboard holds the same table with tabs.
    QString tabs = QString::fromStdU16String(clipboardText(chart));
    // Replacing the separators is enough to turn one text into the other, so the clipboard version
    // must have the same cells and no byte order mark.
    QCOMPARE(tabs.replace(QLatin1Char('\t'), QLatin1Char(';')).replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
             QString::fromStdString(csv.substr(3)));
}

void TestChartTools::cursor()
{
    // The axis starts at x = 30 and one second takes 36 pixels: (66 - 30)/36 = 1. Places outside
    // it are held to its ends, so 395, which would be 10.14 s, reads as 10 s.
    QCOMPARE(chartcursor::timeAt(30), 0.0);
    QCOMPARE(chartcursor::timeAt(66), 1.0);
    QCOMPARE(chartcursor::timeAt(12.5), 0.0);
    QCOMPARE(chartcursor::timeAt(395), 10.0);
    // This is the way back from time to place: 30 + 2.5 * 36 = 120.
    QCOMPARE(chartcursor::xAt(2.5), 120);
    QCOMPARE(chartcursor::step(0, 1), 1.0 / 18);
    QCOMPARE(chartcursor::step(1.0 / 18, -1), 0.0);
    // From between two ticks a step goes to the next tick in its direction: 0.1 s is 1.8 ticks, so
    // one step back lands on tick 1.
    QCOMPARE(chartcursor::step(0.1, -1), 1.0 / 18);
    QCOMPARE(chartcursor::step(0, -1), 0.0);
    QCOMPARE(chartcursor::step(10, 1), 10.0);

    const ChartRuns chart = chartAfter({{10, 20, 0, 0}, {10, 20, 100, 0}});
    // Each run read at the time, interpolated between ticks; none past its end.
    QCOMPARE(shown(chartcursor::readout(chart, 0, u',')),
             QStringLiteral("t = 0,000 s   czerwony: θ = 20,00°   niebieski: θ = 20,00°"));
    // This is 3.5 ticks, halfway between two points, so the reading has to be interpolated and
    // still agree with the model to two decimals.
    const double t = 7.0 / 36;
    const QString expected = QStringLiteral("t = 0,194 s   czerwony: θ = %1°   niebieski: θ = —")
                                 .arg(shown(fixedText(toDegrees(evaluateMotion({10, 20, 0, 0}, t).kat), 2, u',')));
    // The second run gets a single tick and so has only its point at t = 0. Anything later lies
    // past its end and must show a dash.
    const ChartRuns withShortRun = [] {
        RunCycle cycle;
        cycle.start();
        do
            cycle.tick({10, 20, 0, 0});
        while (cycle.state() == RunState::Running);
        cycle.start();
        cycle.tick({10, 20, 100, 0});
        return cycle.chartRuns();
    }();
    QCOMPARE(shown(chartcursor::readout(withShortRun, t, u',')), expected);
    QCOMPARE(shown(chartcursor::interval(0.5, 1.75, u',')), QStringLiteral("Δt = 1,750 s − 0,500 s = 1,250 s"));
    // With only one mark set there is no interval, and the text is empty.
    QVERIFY(chartcursor::interval(0.5, std::nullopt, u',').empty());
}

void TestChartTools::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("settings");
    QTest::addColumn<QString>("error");  // a part of the message, empty when none
    // Each row with an error expects these values, so a faulty option also discards what was read
    // from the others.
    const QList<int> startUp{5, 15, 0, 0};
    QTest::newRow("none") << QStringList{} << startUp << QString();
    QTest::newRow("all, with =") << QStringList{"--dlugosc=8", "--wychyl=20", "--tlumienie=30", "--ruch=1"}
                                 << QList<int>{8, 20, 30, 1} << QString();
    QTest::newRow("value apart") << QStringList{"--dlugosc", "15", "--tlumienie", "100"} << QList<int>{15, 15, 100, 0}
                                 << QString();
    // Options of the toolkit are passed over without a message, together with their values, and
    // the program's own are still read.
    QTest::newRow("toolkit's own") << QStringList{"-platform", "offscreen", "--style=fusion", "--wychyl=25"}
                                   << QList<int>{5, 25, 0, 0} << QString();
    QTest::newRow("below range") << QStringList{"--dlugosc=4"} << startUp
                                 << "Opcja --dlugosc przyjmuje liczbę całkowitą od 5 do 15 (długość wahadła w "
                                    "decymetrach), a podano „4”.";
    QTest::newRow("above range") << QStringList{"--tlumienie=101"} << startUp << "od 0 do 100";
    QTest::newRow("not a number") << QStringList{"--wychyl=2O"} << startUp << "Opcja --wychyl przyjmuje";
    QTest::newRow("decimal") << QStringList{"--dlugosc=0.8"} << startUp << "a podano „0.8”";
    // A blank before the digit is enough to refuse the value; it is not trimmed.
    QTest::newRow("blank") << QStringList{"--ruch= 1"} << startUp << "Opcja --ruch";
    QTest::newRow("no value") << QStringList{"--ruch"} << startUp << "a nie podano wartości";
    QTest::newRow("unknown") << QStringList{"--dlugos=8"} << startUp << "Nieznana opcja „--dlugos”";
    QTest::newRow("bad start") << QStringList{"--start=tak"} << startUp << "Opcja --start przyjmuje wartość 0 lub 1";
    QTest::newRow("csv without file") << QStringList{"--csv="} << startUp << "Opcja --csv wymaga nazwy pliku";
    // Which toolkit options take a value matters here. "-reverse" takes none, so the amplitude
    // after it is read, while "-qwindowtitle" takes the next word even though it looks like our
    // option, so the length stays 5.
    QTest::newRow("toolkit's own, as Qt takes them")
        << QStringList{"-platform", "offscreen", "-style=fusion", "-stylesheet", "a.qss", "-reverse", "--wychyl=25",
                       "-qmljsdebugger=port:1", "-qwindowtitle", "--dlugosc=9"}
        << QList<int>{5, 25, 0, 0} << QString();
    QTest::newRow("ours with one dash") << QStringList{"-tlumienie", "30", "--csv=B.csv"} << startUp
                                        << "Nieznana opcja „-tlumienie”. Opcje programu mają dwa myślniki: --tlumienie.";
    QTest::newRow("ours with one dash and =") << QStringList{"-dlugosc=12"} << startUp
                                              << "Nieznana opcja „-dlugosc”. Opcje programu mają dwa myślniki: --dlugosc.";
    QTest::newRow("another with one dash") << QStringList{"-x"} << startUp << "Nieznana opcja „-x”. Opcje programu pokazuje";
    QTest::newRow("a word before an option") << QStringList{"plik.csv", "--pomiary"} << startUp
                                             << "Nieoczekiwany argument „plik.csv”: program przyjmuje tylko opcje.";
    QTest::newRow("start 0 apart") << QStringList{"--start", "0", "--ruch", "1"} << QList<int>{5, 15, 0, 1} << QString();
    // The flag takes the following word only when it is 0 or 1. Any other word is left to be
    // refused as an argument of its own.
    QTest::newRow("start, then a word") << QStringList{"--start", "5"} << startUp << "Nieoczekiwany argument „5”";
    QTest::newRow("dashes alone") << QStringList{"--"} << startUp << "Nieoczekiwany argument „--”";
    QTest::newRow("line break escaped") << QStringList{"--dlugosc=8\n9"} << startUp << "a podano „8\\n9”.";
    QTest::newRow("escape sequence escaped") << QStringList{"--dlugosc=\x1b[31m8"} << startUp << "„\\x1B[31m8”";
    // The limit is 40 characters including the two dashes, which leaves 38 letters before the
    // ellipsis.
    QTest::newRow("long name cut") << QStringList{"--" + QString(5000, u'a')} << startUp
                                   << "Nieznana opcja „--" + QString(38, u'a') + "…”. Opcje";
    // Each "ą" takes two bytes in UTF-8. Keeping 40 whole letters shows that the cut counts
    // characters and does not split one.
    QTest::newRow("long value cut between letters") << QStringList{"--dlugosc=" + QString(50, u'ą')} << startUp
                                                    << "a podano „" + QString(40, u'ą') + "…”.";
}

void TestChartTools::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, settings);
    QFETCH(QString, error);
    // The parser gets views, so something must own the UTF-8 bytes while it runs. The views are
    // made only after the last push_back, as a growing vector moves its strings.
    std::vector<std::string> held;
    for (const QString &argument : arguments)
        held.push_back(argument.toStdString());
    compareSetup(parseCommandLine(std::vector<std::string_view>(held.begin(), held.end())), settings, error);
}

void TestChartTools::addressQuery_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("settings");
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("error");
    const QList<int> startUp{5, 15, 0, 0};
    QTest::newRow("empty") << "" << startUp << false << QString();
    QTest::newRow("all") << "?dlugosc=8&wychyl=20&tlumienie=30&ruch=1&start=1" << QList<int>{8, 20, 30, 1} << true
                         << QString();
    // Empty pairs between the separators are skipped and values are decoded before they are read:
    // %32%35 is "25".
    QTest::newRow("encoded, empty pairs") << "?&&wychyl=%32%35" << QList<int>{5, 25, 0, 0} << false << QString();
    const QString known = "w adresie. Adres przyjmuje parametry: dlugosc, wychyl, tlumienie, ruch, start.";
    // One unknown name refuses the whole query: the valid wychyl=25 beside it is not applied.
    QTest::newRow("a name of another") << "?utm=x&wychyl=25" << startUp << false << "Nieznany parametr „utm” " + known;
    QTest::newRow("name in capitals") << "?DLUGOSC=10" << startUp << false << "Nieznany parametr „DLUGOSC” " + known;
    QTest::newRow("name capitalised") << "?Dlugosc=10" << startUp << false << "„Dlugosc”";
    QTest::newRow("name with Polish letters") << "?d%C5%82ugo%C5%9B%C4%87=10" << startUp << false << "„długość”";
    QTest::newRow("command line's own") << "?csv=x" << startUp << false << "Nieznany parametr „csv”";
    QTest::newRow("long value cut between letters") << "?ruch=" + QString("%C4%85").repeated(50) << startUp << false
                                                    << "a podano „" + QString(40, u'ą') + "…”.";
    QTest::newRow("line break escaped") << "?ruch=1%0A2" << startUp << false << "a podano „1\\n2”.";
    QTest::newRow("out of range") << "?dlugosc=50" << startUp << false
                                  << "Parametr dlugosc w adresie przyjmuje liczbę całkowitą od 5 do 15";
    QTest::newRow("markup shown as typed") << "?ruch=%3Cb%3E" << startUp << false << "a podano „<b>”.";
    // The question mark at the front is optional, and start=0 is accepted as a plain "no".
    QTest::newRow("start=0") << "start=0&ruch=1" << QList<int>{5, 15, 0, 1} << false << QString();
}

void TestChartTools::addressQuery()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, settings);
    QFETCH(bool, start);
    QFETCH(QString, error);
    const SetupResult result = parseAddressQuery(query.toStdString());
    compareSetup(result, settings, error);
    // Checked in the error rows too, where start must be false so that a faulty address doesn't
    // set off a run.
    QCOMPARE(result.setup.start, start);
}

void TestChartTools::settingsToShare()
{
    const MotionSettings settings{8, 20, 30, 1};
    // The leading :: is needed because the test slots of the same name hide the free functions
    // inside this class.
    QCOMPARE(QString::fromStdString(::addressQuery(settings)), QStringLiteral("?dlugosc=8&wychyl=20&tlumienie=30&ruch=1"));
    QCOMPARE(QString::fromStdString(::commandLine(settings)),
             QStringLiteral("oscilora --dlugosc=8 --wychyl=20 --tlumienie=30 --ruch=1"));
    // Each reads back what the other wrote.
    const MotionSettings fromAddress = parseAddressQuery(::addressQuery(settings)).setup.settings;
    QCOMPARE(fromAddress.tlumienie, 30);
    const std::string command = ::commandLine(settings);
    std::vector<std::string_view> words;
    // The search begins after the first blank, which skips the program's name. At the last word
    // find() gives npos: substr then takes everything to the end, and npos + 1 wraps around to 0,
    // which ends the loop. The views point into command, so it has to outlive them.
    for (std::size_t at = command.find(' ') + 1; at != 0; at = command.find(' ', at) + 1)
        words.push_back(std::string_view(command).substr(at, command.find(' ', at) - at));
    const SetupResult fromCommand = parseCommandLine(words);
    QVERIFY(fromCommand.error.empty());
    QCOMPARE(fromCommand.setup.settings.ruch, 1);
    QCOMPARE(fromCommand.setup.settings.dlugosc, 8);
}

// --help's lines, made from the setting table, as the program has always printed them.
void TestChartTools::usageText()
{
    const std::u16string expected =
        u"Użycie: oscilora [opcje]\n"
        u"\n"
        u"Ustawienia (jak suwaki i wybór ruchu w oknie):\n"
        u"  --dlugosc=D     długość wahadła w decymetrach, od 5 do 15 (domyślnie 5)\n"
        u"  --wychyl=A      amplituda początkowa w stopniach, od 15 do 25 (domyślnie 15)\n"
        u"  --tlumienie=T   tłumienie, od 0 do 100 (domyślnie 0): stosunek β/ω₀ wynosi\n"
        u"                  T/100 przy --ruch=0, (3T+200)/100 przy --ruch=1\n"
        u"  --ruch=M        0 ruch drgający tłumiony, 1 ruch pełzający (domyślnie 0)\n"
        u"  --start         od razu rozpoczyna pierwszy przebieg\n"
        u"\n"
        u"Bez okna:\n"
        u"  --csv=PLIK      zapisuje przebieg z tymi ustawieniami jako CSV (PLIK „-”: na standardowe wyjście)\n"
        u"  --pomiary       wypisuje tabelę pomiarów tego przebiegu\n"
        u"  --help          wypisuje ten opis\n"
        u"\n"
        u"Przykład: oscilora --dlugosc=8 --wychyl=20 --tlumienie=30 --ruch=0 --start\n";
    // Compared as QString so that a difference is printed as readable text. A change to a range or
    // default in the settings shows up here as well.
    QCOMPARE(QString::fromStdU16String(::usageText()), QString::fromStdU16String(expected));
}

void TestChartTools::texts()
{
    // A negative value that rounds to zero loses its minus sign.
    QCOMPARE(shown(fixedText(-0.00001, 4, u',')), QStringLiteral("0,0000"));
    QCOMPARE(shown(fixedText(-12.34565, 2, u',')), QStringLiteral("-12,35"));
    QCOMPARE(shown(fixedText(1.0 / 18, 4, u'.')), QStringLiteral("0.0556"));
    // Everywhere what printf gives, ties and values too large to round with integers included.
    std::uint64_t state = 1;
    // A simple generator with a fixed starting state, so each run of the test sees the same
    // values. Its arithmetic relies on unsigned overflow wrapping around.
    const auto next = [&state] { return state = state * 6364136223846793005 + 1442695040888963407; };
    const double special[] = {0.125, 2.5, -0.00005, 0.00005, 1e-300, -1e12, 123456.785, 0.99995, 9.99999999};
    for (int i = 0; i < 200000; ++i) {
        // The hand-picked values come first. The others are shifted right by 0 to 62 bits, for
        // sizes from tiny to huge with either sign, and divided by a power of two, which gives
        // exact binary fractions and so real ties such as 0.125 at two decimals.
        const double value = i < static_cast<int>(std::size(special))
                                 ? special[i]
                                 : static_cast<double>(static_cast<std::int64_t>(next()) >> (next() % 63))
                                       / static_cast<double>(1LL << (next() % 40));
        const int decimals = static_cast<int>(next() % 7);
        // Large enough even for the largest double with six decimals: a sign, 309 digits, the
        // point, six decimals and the null character make 318.
        char reference[400];
        std::snprintf(reference, sizeof reference, "%.*f", decimals, value);
        QString expected = QString::fromLatin1(reference);
        // printf keeps the minus of a value rounded to zero, as in "-0.00", and fixedText does
        // not. The sign is therefore removed when no digit from 1 to 9 is left.
        if (expected.startsWith(QLatin1Char('-')) && !expected.contains(QRegularExpression(QStringLiteral("[1-9]"))))
            expected.remove(0, 1);
        QCOMPARE(shown(fixedText(value, decimals, u'.')), expected);
    }
    QCOMPARE(toUtf8(u"θ [°] ł"), std::string("\xce\xb8 [\xc2\xb0] \xc5\x82"));
    // A stray byte and a character broken off at the end each become one replacement character,
    // and the text between them survives. The literal is split because the "a" would otherwise be
    // read as part of the hexadecimal escape.
    QCOMPARE(shown(fromUtf8("\xce\xb8\xff" "a\xe2\x82")), QStringLiteral("θ\uFFFDa\uFFFD"));
    // This letter lies beyond the 16-bit range: a surrogate pair in UTF-16 and four bytes in
    // UTF-8, so both directions must treat the pair as one character.
    QCOMPARE(shown(fromUtf8(toUtf8(u"𝜃"))), QStringLiteral("𝜃"));
}

QTEST_APPLESS_MAIN(TestChartTools)
#include "tst_charttools.moc"
