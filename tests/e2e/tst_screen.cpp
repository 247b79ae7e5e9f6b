#include "tests/app/programtestmain.h"

#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/radiogroup.h"
#include "mainwindow/qt/tform1.h"
#include "tests/drawing/imagecompare.h"
#include "tests/e2e/tickedrun.h"
#include "tests/e2e/xdisplay.h"

#include <QAction>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// Empty when the X server shows both pictures as drawn, else what differs.
QString screenDifferences(const TForm1 &form)
{
    QStringList differences;
    for (const auto &[name, view] : {std::pair{"wykres1", form.controls().wykres1}, std::pair{"wykres2", form.controls().wykres2}}) {
        const QString shown = pixelDifferences(xdisplay::shownOnScreen(*view), canvasImage(view->canvas()));
        if (!shown.isEmpty())
            differences << QStringLiteral("%1: %2").arg(QLatin1String(name), shown);
    }
    return differences.join(u'\n');
}

} // namespace

// What reaches the screen, read back from the X server: the pendulum and the
// chart as their canvases hold them, after every kind of drawing step.
class TestScreen : public QObject {
    Q_OBJECT
private slots:
    void viewsShowTheirCanvases();
};

void TestScreen::viewsShowTheirCanvases()
{
    TForm1 form;
    QVERIFY(QTest::qWaitForWindowExposed(&form, xdisplay::patience));
    QTRY_COMPARE_WITH_TIMEOUT(screenDifferences(form), QString(), xdisplay::patience);

    // Rising and falling segments of a whole default run, in red.
    runTicked(form);
    QVERIFY(!form.controls().Pauza1->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(screenDifferences(form), QString(), xdisplay::patience);

    // A second run in blue, longer, wider and less damped, over the first.
    form.controls().dlugosc->setValue(12);
    form.controls().wychyl->setValue(22);
    form.controls().tlumienie->setValue(3);
    runTicked(form);
    QVERIFY(!form.controls().Pauza1->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(screenDifferences(form), QString(), xdisplay::patience);

    // A cleared chart and a creeping run paused half-way.
    form.Wyczy1Click();
    form.controls().opcje1->item(1)->click();
    runTicked(form, 40);
    form.Pauza1Click();
    QVERIFY(form.controls().Pauza1->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(screenDifferences(form), QString(), xdisplay::patience);
}

OSCILORA_PROGRAM_TEST_MAIN(TestScreen)
#include "tst_screen.moc"
