#include "tests/app/programtestmain.h"

#include "mainwindow/qt/captionbox.h"
#include "mainwindow/qt/chartpointer.h"
#include "mainwindow/qt/charttoolsmenu.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/measurementswindow.h"
#include "mainwindow/qt/radiogroup.h"
#include "mainwindow/qt/tform1.h"
#include "tests/e2e/xdisplay.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <memory>

namespace {

// Presses keys (xdotool key names) through the X server, as a user does.
bool press(const QString &keys)
{
    return xdisplay::xdotool(QStringList{QStringLiteral("key")} + keys.split(u' '));
}

// Ticks the run until its timer stops, as the timer would.
void runToEnd(TForm1 &form)
{
    for (int ticks = 0; form.controls().Timer1->isActive() && ticks < 1000; ++ticks)
        form.Timer1Timer();
}

// Moves the pointer to a point of a widget, through the X server.
bool pointAt(const QWidget &widget, QPoint at)
{
    at = widget.mapTo(widget.window(), at);
    return xdisplay::xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), xdisplay::windowId(widget),
                              QString::number(at.x()), QString::number(at.y())});
}

// Empty when the two pictures differ inside `area` and nowhere else.
QString changedOnlyIn(const QImage &shown, const QImage &before, const QRect &area)
{
    if (shown.size() != before.size())
        return QStringLiteral("the pictures differ in size");
    bool inside = false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == before.pixel(x, y))
                continue;
            if (!area.contains(x, y))
                return QStringLiteral("(%1, %2) changed, outside %3,%4 %5x%6")
                    .arg(x).arg(y).arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
            inside = true;
        }
    return inside ? QString() : QStringLiteral("nothing changed");
}

} // namespace

// Keys as a user presses them, through the X server into the real window, and
// what the screen then shows.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void arrowKeysStepAsTheArrowButtons_data();
    void arrowKeysStepAsTheArrowButtons();
    void focusIsVisibleOnEveryTabStop();
    void tabReachesTheChartAndItsMenu();
    void menuBarFromTheKeyboard_data();
    void menuBarFromTheKeyboard();
    void keyboardComesBackAfterARun_data();
    void keyboardComesBackAfterARun();
    void menuBarLeftAfterARunGivesTheKeyboardBack();

private:
    std::unique_ptr<TForm1> form;
};

void TestKeyboard::init()
{
    form = std::make_unique<TForm1>();
    QVERIFY(QTest::qWaitForWindowExposed(form.get(), xdisplay::patience));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get(), xdisplay::patience));
    // Activation puts the keyboard where the tab order begins.
    QCOMPARE(QApplication::focusWidget(), form->controls().tlumienie);
}

void TestKeyboard::cleanup()
{
    form.reset();
}

void TestKeyboard::arrowKeysStepAsTheArrowButtons_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("to");
    QTest::addRow("damping, Right raises") << "tlumienie" << 50 << "Right" << 51;
    QTest::addRow("damping, Left lowers") << "tlumienie" << 50 << "Left" << 49;
    QTest::addRow("length, Right raises") << "dlugosc" << 10 << "Right" << 11;
    QTest::addRow("amplitude, Left lowers") << "wychyl" << 20 << "Left" << 19;
    QTest::addRow("amplitude, End to the maximum") << "wychyl" << 20 << "End" << 25;
}

void TestKeyboard::arrowKeysStepAsTheArrowButtons()
{
    QFETCH(QString, slider);
    QFETCH(int, from);
    QFETCH(QString, key);
    QFETCH(int, to);
    const std::map<QString, QScrollBar *> sliders{
        {"tlumienie", form->controls().tlumienie}, {"dlugosc", form->controls().dlugosc}, {"wychyl", form->controls().wychyl}};
    QScrollBar *bar = sliders.at(slider);
    bar->setValue(from);
    bar->setFocus(Qt::TabFocusReason);
    QVERIFY(press(key));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), to, xdisplay::patience);
}

// Tab goes round the controls in their order; each one looks different on the
// screen while it has the focus.
void TestKeyboard::focusIsVisibleOnEveryTabStop()
{
    QApplication::setCursorFlashTime(0);  // a steady text cursor, whenever the picture is taken
    const QList<QWidget *> tabStops{form->controls().tlumienie, form->controls().dlugosc, form->controls().wychyl, form->controls().opcje1->item(0),
                                    form->controls().Memo1, form->controls().Memo2, form->controls().Memo3, form->controls().Memo4};
    // No control has the keyboard: Tab then begins at the first.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == nullptr, xdisplay::patience);
    QList<QImage> unfocused;
    for (QWidget *control : tabStops)
        unfocused << xdisplay::shownAsPainted(*control);

    for (qsizetype i = 0; i < tabStops.size(); ++i) {
        QVERIFY(press(QStringLiteral("Tab")));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), tabStops.at(i), xdisplay::patience);
        QVERIFY2(xdisplay::shownAsPainted(*tabStops.at(i)) != unfocused.at(i),
                 qPrintable(QStringLiteral("tab stop %1, a %2, shows no focus")
                                .arg(i).arg(QLatin1String(tabStops.at(i)->metaObject()->className()))));
    }
}

// After the caption boxes Tab stops on the chart; there Shift+F10 opens the
// chart's menu and, with "Pomiary" open, Right moves the cursor a tick.
void TestKeyboard::tabReachesTheChartAndItsMenu()
{
    ImageView &chart = *form->controls().wykres2;
    form->controls().Memo4->setFocus(Qt::TabFocusReason);
    QVERIFY(press(QStringLiteral("Tab")));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &chart, xdisplay::patience);
    QVERIFY(press(QStringLiteral("shift+F10")));
    QMenu &menu = form->chartTools().menu();
    QTRY_VERIFY_WITH_TIMEOUT(menu.isVisible() && QApplication::activePopupWidget() == &menu, xdisplay::patience);
    QVERIFY(press(QStringLiteral("Return")));
    QTRY_VERIFY_WITH_TIMEOUT(form->chartTools().measurementsWindow() != nullptr
                                 && form->chartTools().measurementsWindow()->isActiveWindow(),
                             xdisplay::patience);
    const ChartPointer &pointer = form->chartTools().measurementsWindow()->pointer();
    form->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(form->isActiveWindow() && QApplication::focusWidget() == &chart, xdisplay::patience);
    const std::optional<double> before = pointer.time();
    QVERIFY(press(QStringLiteral("Right")));
    QTRY_VERIFY_WITH_TIMEOUT(pointer.time() && pointer.time() != before, xdisplay::patience);
}

void TestKeyboard::menuBarFromTheKeyboard_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("leaveKey");
    QTest::addColumn<QString>("pointerOn");  // the entry the pointer rests on, if any
    QTest::addRow("Alt, Escape") << "alt" << "Escape" << "";
    QTest::addRow("F10, F10 again") << "F10" << "F10" << "";
    QTest::addRow("F10, pointer on Pauza") << "F10" << "F10" << "Pauza";
    QTest::addRow("F10, pointer on Koniec") << "F10" << "Escape" << "Koniec";
}

// The entry that Enter would run is highlighted; leaving the bar gives the
// keyboard back and leaves the bar as it was.
void TestKeyboard::menuBarFromTheKeyboard()
{
    QFETCH(QString, key);
    QFETCH(QString, leaveKey);
    QFETCH(QString, pointerOn);
    QMenuBar *bar = form->menuBar();
    const QImage idle = xdisplay::shownAsPainted(*bar);
    if (!pointerOn.isEmpty()) {
        QAction *entry = pointerOn == u"Pauza" ? form->controls().Pauza1 : form->controls().Koniec1;
        QVERIFY(pointAt(*bar, bar->actionGeometry(entry).center()));
        QTRY_COMPARE_WITH_TIMEOUT(bar->activeAction(), entry, xdisplay::patience);  // highlighted under the pointer
    }

    QVERIFY(press(key));
    QTRY_VERIFY_WITH_TIMEOUT(bar->hasFocus(), xdisplay::patience);
    QCOMPARE(bar->activeAction(), form->controls().Start1);
    QString changes = changedOnlyIn(xdisplay::shownAsPainted(*bar), idle, bar->actionGeometry(form->controls().Start1));
    QVERIFY2(changes.isEmpty(), qPrintable(QStringLiteral("Start: ") + changes));

    QVERIFY(press(QStringLiteral("Right")));
    QTRY_COMPARE_WITH_TIMEOUT(bar->activeAction(), form->controls().Wyczy1, xdisplay::patience);
    changes = changedOnlyIn(xdisplay::shownAsPainted(*bar), idle, bar->actionGeometry(form->controls().Wyczy1));
    QVERIFY2(changes.isEmpty(), qPrintable(QStringLiteral("Wyczyść: ") + changes));

    QVERIFY(press(leaveKey));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), form->controls().tlumienie, xdisplay::patience);
    QCOMPARE(xdisplay::shownAsPainted(*bar), idle);
}

void TestKeyboard::keyboardComesBackAfterARun_data()
{
    QTest::addColumn<QString>("start");  // keys for "Start", or "click"
    QTest::addColumn<QString>("input");  // the input that has the keyboard before
    QTest::addRow("click, damping") << "click" << "tlumienie";
    QTest::addRow("F10 Enter, damping") << "F10 Return" << "tlumienie";
    QTest::addRow("F10 Enter, length") << "F10 Return" << "dlugosc";
    QTest::addRow("Alt Enter, amplitude") << "alt Return" << "wychyl";
    QTest::addRow("menu keys, motion choice") << "F10 Right Left Return" << "opcje1";
}

// However a run is started, the input that had the keyboard has it again when
// the run is over, and arrows work on it at once; run after run.
void TestKeyboard::keyboardComesBackAfterARun()
{
    QFETCH(QString, start);
    QFETCH(QString, input);
    const std::map<QString, QWidget *> inputs{{"tlumienie", form->controls().tlumienie}, {"dlugosc", form->controls().dlugosc},
                                              {"wychyl", form->controls().wychyl}, {"opcje1", form->controls().opcje1->item(0)}};
    QWidget *focused = inputs.at(input);
    focused->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), focused, xdisplay::patience);

    for (int run = 1; run <= 2; ++run) {
        if (start == u"click") {
            QMenuBar *bar = form->menuBar();
            QVERIFY(pointAt(*bar, bar->actionGeometry(form->controls().Start1).center()));
            QVERIFY(xdisplay::xdotool({QStringLiteral("click"), QStringLiteral("1"),
                                       QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")}));
        } else {
            QVERIFY(press(start));
        }
        QTRY_COMPARE_WITH_TIMEOUT(form->runCycle().values().przebieg, run, xdisplay::patience);
        QTRY_VERIFY_WITH_TIMEOUT(!form->menuBar()->hasFocus(), xdisplay::patience);
        runToEnd(*form);
        QVERIFY(!form->controls().Timer1->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), focused, xdisplay::patience);

        // Right moves a slider; Down the keyboard on to the second kind of motion.
        if (auto *slider = qobject_cast<QScrollBar *>(focused)) {
            QVERIFY(press(QStringLiteral("Right")));
            QTRY_COMPARE_WITH_TIMEOUT(slider->value(), slider->minimum() + run, xdisplay::patience);
        } else {
            QVERIFY(press(QStringLiteral("Down")));
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), form->controls().opcje1->item(1), xdisplay::patience);
            QVERIFY(press(QStringLiteral("Up")));
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), focused, xdisplay::patience);
        }
    }
}

// The menu bar entered during a run keeps an entry highlighted when the run
// ends, and left after that it gives the keyboard to the input that had it
// before the run, not to the window.
void TestKeyboard::menuBarLeftAfterARunGivesTheKeyboardBack()
{
    form->controls().wychyl->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), form->controls().wychyl, xdisplay::patience);
    form->Start1Click();
    QVERIFY(press(QStringLiteral("F10")));
    QTRY_VERIFY_WITH_TIMEOUT(form->menuBar()->hasFocus(), xdisplay::patience);
    runToEnd(*form);
    QVERIFY(!form->controls().Timer1->isActive());
    QVERIFY(form->menuBar()->hasFocus());
    QCOMPARE(form->menuBar()->activeAction(), form->controls().Start1);  // still one entry to run

    QVERIFY(press(QStringLiteral("Escape")));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), form->controls().wychyl, xdisplay::patience);
    QVERIFY(press(QStringLiteral("Right")));
    QTRY_COMPARE_WITH_TIMEOUT(form->controls().wychyl->value(), form->controls().wychyl->minimum() + 1, xdisplay::patience);
}

OSCILORA_PROGRAM_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
