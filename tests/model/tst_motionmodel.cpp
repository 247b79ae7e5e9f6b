/*
 * Checks the pendulum's formulas against values worked out by hand: the angle over time, the
 * derived quantities and the moment a run ends. Settings are given as D, A, T, M, for length in
 * tenths of a metre, amplitude in degrees, damping in percent and the kind of motion. The end is
 * checked twice, as a time from runEndTime() and as the tick on which evaluateMotion() first
 * reports it. That tick count uses timeAfterTicks(), which rounds as the run cycle does, so it
 * matches what the program would count.
 */
#include <QTest>

#include "model/motionmodel.h"
#include "tests/model/ticktime.h"

#include <cmath>

namespace {

// The tick on which a run with these settings ends.
int endTick(const MotionSettings &s)
{
    // 1000 ticks are over 55 s, far beyond the 9.9 s limit, so -1 means that the run never ends.
    for (int n = 0; n < 1000; ++n) {
        if (evaluateMotion(s, timeAfterTicks(n)).over)
            return n;
    }
    return -1;
}

} // namespace

class TestMotionModel : public QObject {
    Q_OBJECT
private slots:
    void angle_data();
    void angle();
    void endTime_data();
    void endTime();
    void derivedQuantities_data();
    void derivedQuantities();
    void criticalDampingIsFiniteForEveryLength();
    void startNeverEndsARun();
};

void TestMotionModel::angle_data()
{
    QTest::addColumn<int>("D");
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("T");
    QTest::addColumn<int>("M");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("expected");

    // Expected values worked out by hand from the physics, with 3.1415 for pi.
    const double th15 = 15 * 3.1415 / 180;
    // The short value of pi matters: with the exact one 25 degrees would differ by about 1.3e-5
    // rad, far more than the 1e-9 allowed in angle().
    const double th25 = 25 * 3.1415 / 180;
    const double w05 = std::sqrt(9.81 / 0.5);
    const double w15 = std::sqrt(9.81 / 1.5);
    QTest::addRow("start-up settings at t = 0") << 5 << 15 << 0 << 0 << 0.0 << th15;
    // A quarter of the period 2 * pi / w05 is (pi / 2) / w05, where the cosine passes through 0.
    QTest::addRow("undamped, quarter period") << 5 << 15 << 0 << 0 << (3.1415926535 / 2) / w05 << 0.0;
    QTest::addRow("undamped, half period") << 5 << 15 << 0 << 0 << 3.14159265358979 / w05 << -th15;
    // At T = 100 beta equals the natural frequency, the cosine's frequency becomes 0 and only the
    // decay remains: 0.4363 * exp(-2.557) is about 0.0338 rad.
    QTest::addRow("critical damping, pure decay") << 15 << 25 << 100 << 0 << 1.0 << th25 * std::exp(-w15);
    QTest::addRow("half damping") << 10 << 20 << 50 << 0 << 0.5
        << 20 * 3.1415 / 180 * std::exp(-0.5 * std::sqrt(9.81) * 0.5)
           * std::cos(std::sqrt(9.81 - 0.25 * 9.81) * 0.5);
    // In this motion k = 2 + 3 * T / 100, and the angle falls at the rate (k - sqrt(k * k - 1)) *
    // omega0. A larger k therefore creeps more slowly.
    QTest::addRow("creeping, T = 0 (k = 2)") << 5 << 15 << 0 << 1 << 1.0
        << th15 * std::exp(-(2 - std::sqrt(3.0)) * w05);
    QTest::addRow("creeping, T = 100 (k = 5)") << 15 << 25 << 100 << 1 << 2.0
        << th25 * std::exp(-(5 - std::sqrt(24.0)) * w15 * 2);
}

void TestMotionModel::angle()
{
    QFETCH(int, D);
    QFETCH(int, A);
    QFETCH(int, T);
    QFETCH(int, M);
    QFETCH(double, t);
    QFETCH(double, expected);

    const MotionState state = evaluateMotion({D, A, T, M}, t);
    QVERIFY(std::abs(state.kat - expected) < 1e-9);
    // D counts tenths of a metre: 5 means 0.5 m.
    QCOMPARE(state.length, D / 10.0);
}

void TestMotionModel::derivedQuantities_data()
{
    QTest::addColumn<int>("D");
    QTest::addColumn<int>("T");
    QTest::addColumn<int>("M");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("omega");  // 0: no damped period

    // Worked out by hand with g = 9.81 m/s^2.
    const double w10 = std::sqrt(9.81);
    const double w15 = std::sqrt(9.81 / 1.5);
    QTest::addRow("undamped") << 10 << 0 << 0 << 0.0 << w10;
    // omega = sqrt(omega0^2 - beta^2), so with beta at half of omega0 the factor is sqrt(1 -
    // 0.25).
    QTest::addRow("half damping") << 10 << 50 << 0 << 0.5 * w10 << std::sqrt(0.75) * w10;
    QTest::addRow("critical damping") << 15 << 100 << 0 << w15 << 0.0;
    // k = 2 + 3 * 50 / 100 = 3.5, and beta is k times the natural frequency. Nothing oscillates
    // here, so omega is 0.
    QTest::addRow("creeping, k = 3.5") << 15 << 50 << 1 << 3.5 * w15 << 0.0;
}

// One g and one set of formulas give every quantity the program shows.
void TestMotionModel::derivedQuantities()
{
    QFETCH(int, D);
    QFETCH(int, T);
    QFETCH(int, M);
    QFETCH(double, beta);
    QFETCH(double, omega);

    const DerivedQuantities d = ::derivedQuantities({D, 20, T, M});
    const double omega0 = std::sqrt(9.81 / (D / 10.0));
    // The periods use the full pi, while theta0 below keeps 3.1415.
    const double pi = 3.14159265358979323846;
    QCOMPARE(d.length, D / 10.0);
    QVERIFY(std::abs(d.omega0 - omega0) < 1e-12);
    QVERIFY(std::abs(d.theta0 - 20 * 3.1415 / 180) < 1e-15);
    QVERIFY(std::abs(d.beta - beta) < 1e-12);
    QVERIFY(std::abs(d.omega - omega) < 1e-12);
    QVERIFY(std::abs(d.naturalPeriod - 2 * pi * std::sqrt(D / 10.0 / 9.81)) < 1e-12);
    // Without oscillation the optional must be empty; the condition on the next check keeps it
    // from being read then.
    QCOMPARE(d.dampedPeriod.has_value(), omega > 0);
    if (omega > 0)
        QVERIFY(std::abs(*d.dampedPeriod - 2 * pi / omega) < 1e-12);
}

void TestMotionModel::endTime_data()
{
    QTest::addColumn<int>("D");
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("T");
    QTest::addColumn<int>("M");
    QTest::addColumn<double>("tau");
    QTest::addColumn<int>("lastTick");

    // tau = ln(3A) / beta + 1, capped at 9.9 s; the run ends on the first tick past it.
    const double tauCritical = std::log(75.0) / std::sqrt(9.81 / 1.5) + 1;  // ~2.688 s
    QTest::addRow("start-up settings") << 5 << 15 << 0 << 0 << 9.9 << 179;
    // 2.688 * 18 = 48.4, so tick 48 is still within the time and tick 49, at 2.722 s, is the first
    // past it.
    QTest::addRow("critical damping, long pendulum") << 15 << 25 << 100 << 0 << tauCritical
                                                     << int(std::floor(tauCritical * 18)) + 1;
    // beta = 0.05 * 2.557 = 0.128 would give ln(75) / 0.128 + 1, about 35 s, so the cap decides.
    QTest::addRow("light damping is capped at 9.9 s") << 15 << 25 << 5 << 0 << 9.9 << 179;
    QTest::addRow("creeping ignores damping (T = 0)") << 5 << 15 << 0 << 1 << 9.9 << 179;
    QTest::addRow("creeping ignores damping (T = 100)") << 15 << 25 << 100 << 1 << 9.9 << 179;
}

void TestMotionModel::endTime()
{
    QFETCH(int, D);
    QFETCH(int, A);
    QFETCH(int, T);
    QFETCH(int, M);
    QFETCH(double, tau);
    QFETCH(int, lastTick);

    const MotionSettings s{D, A, T, M};
    QVERIFY(std::abs(runEndTime(s) - tau) < 1e-12);
    QCOMPARE(endTick(s), lastTick);
    // Over means strictly past the end time.
    QVERIFY(!evaluateMotion(s, runEndTime(s)).over);
    // nextafter() gives the very next double above the end time, so the pair of checks pins the
    // limit to a single representable step.
    QVERIFY(evaluateMotion(s, std::nextafter(runEndTime(s), 100.0)).over);
}

void TestMotionModel::criticalDampingIsFiniteForEveryLength()
{
    // At critical damping omega0^2 - beta^2 should be 0, but rounding can leave it slightly
    // negative, and its square root would be NaN. Whether that happens depends on the length, so
    // each one is tried.
    for (int D = 5; D <= 15; ++D) {
        const MotionSettings s{D, 20, 100, 0};
        const double w0 = std::sqrt(9.81 / (D / 10.0));
        const double theta0 = 20 * 3.1415 / 180;
        // Steps of 9 ticks sample each half second from 0 to 10 s.
        for (int n = 0; n <= 180; n += 9) {
            const double t = timeAfterTicks(n);
            const double kat = evaluateMotion(s, t).kat;
            QVERIFY2(std::isfinite(kat), qPrintable(QStringLiteral("D = %1, t = %2").arg(D).arg(t)));
            QVERIFY(std::abs(kat - theta0 * std::exp(-w0 * t)) < 1e-12);
        }
        const double tau = std::log(60.0) / w0 + 1;
        QVERIFY2(std::abs(runEndTime(s) - tau) < 1e-12, qPrintable(QString::number(D)));
        // For D = 10, tau is 2.307 s; 2.307 * 18 = 41.5, so the run ends on tick 42.
        QCOMPARE(endTick(s), int(std::floor(tau * 18)) + 1);
    }
}

void TestMotionModel::startNeverEndsARun()
{
    // The end time is ln(3A) / beta + 1, and 3A is at least 45 here, so it stays above 1 s. The
    // check at 1/18 s covers the time at which a finished run is left standing.
    for (int M = 0; M <= 1; ++M)
        for (int D : {5, 10, 15})
            for (int A : {15, 25})
                for (int T : {0, 1, 50, 100}) {
                    const MotionSettings s{D, A, T, M};
                    QVERIFY(!evaluateMotion(s, 0).over);
                    QVERIFY(!evaluateMotion(s, 1.0 / 18).over);
                }
}

QTEST_APPLESS_MAIN(TestMotionModel)
#include "tst_motionmodel.moc"
