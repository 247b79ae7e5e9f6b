#include "tests/app/programtestmain.h"

#include "drawing/colors.h"
#include "drawing/qt/canvasimage.h"
#include "mainwindow/qt/chartpointer.h"
#include "mainwindow/qt/charttoolsmenu.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/measurementswindow.h"
#include "mainwindow/qt/radiogroup.h"
#include "mainwindow/qt/tform1.h"
#include "tests/e2e/xdisplay.h"
#include "tools/chartcursor.h"
#include "tools/chartexport.h"
#include "tools/measurementtable.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

bool press(const QString &keys)
{
    return xdisplay::xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")}
                             + keys.split(u' '));
}

// Moves the pointer to a point of a widget through the X server, and clicks
// `button` there unless it is 0.
bool pointAt(const QWidget &widget, QPoint at, int button = 0)
{
    at = widget.mapTo(widget.window(), at);
    QStringList arguments{QStringLiteral("mousemove"), QStringLiteral("--window"), xdisplay::windowId(widget),
                          QString::number(at.x()), QString::number(at.y())};
    if (button != 0)
        arguments << QStringLiteral("click") << QString::number(button);
    return xdisplay::xdotool(arguments);
}

void runToEnd(TForm1 &form)
{
    for (int ticks = 0; form.controls().Timer1->isActive() && ticks < 1000; ++ticks)
        form.Timer1Timer();
}

// Under a window manager (OSCILORA_XVFB_WM) a window is placed for good once framed.
bool framed(const QWidget &window)
{
    return qEnvironmentVariableIsEmpty("OSCILORA_XVFB_WM") || window.frameGeometry() != window.geometry();
}

// The parts of the main window a lesson reads and uses, on the screen.
QList<QRect> partsOnScreen(const TForm1 &form)
{
    const TForm1::Controls &ui = form.controls();
    QList<QRect> parts{QRect(form.menuBar()->mapToGlobal(QPoint()), form.menuBar()->size())};
    const QList<const QWidget *> controls{ui.wykres1, ui.wykres2, ui.opcje1, ui.dlugosc, ui.wychyl, ui.tlumienie};
    for (const QWidget *part : controls)
        parts << QRect(part->mapToGlobal(QPoint()), part->size());
    return parts;
}

// Empty when "Pomiary" lies wholly on the screen and covers no part of the
// main window a lesson needs; else what is wrong.
QString placeFault(const TForm1 &form, const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect screen = form.screen()->availableGeometry();
    if (!screen.contains(frame))
        return QStringLiteral("%1,%2 %3x%4 off the screen").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    if (!screen.contains(form.frameGeometry()))
        return QStringLiteral("the main window off the screen");
    for (const QRect &part : partsOnScreen(form)) {
        if (frame.intersects(part))
            return QStringLiteral("covers %1,%2 %3x%4").arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height());
    }
    return {};
}

// Where "Pomiary" asked for its contents to go as it was shown, before a
// window manager framed it; watched from before the window exists.
class ShownPlace : public QObject {
public:
    ShownPlace() { qApp->installEventFilter(this); }
    const std::optional<QPoint> &contents() const { return m_contents; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Sent once the window is mapped, before any answer of the window manager is read.
        const auto *window = qobject_cast<const MeasurementsWindow *>(watched);
        if (!m_contents && window != nullptr && event->type() == QEvent::ShowToParent)
            m_contents = window->geometry().topLeft();
        return false;
    }

private:
    std::optional<QPoint> m_contents;
};

// The cells of a table selected now, by row and column.
QList<QPoint> selectedCells(const TextTableView &table)
{
    QList<QPoint> cells;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            if (table.isSelected(row, column))
                cells << QPoint(column, row);
    return cells;
}

// Selects the first column's first two cells as a user does: a click on the
// first, a Shift+click on the second. A click that meets the window while
// the window manager still moves it lands on another cell: the whole gesture
// is made again, a few times, until it selects exactly those two.
bool selectFirstTwoCells(const TextTableView &table)
{
    const QWidget &cells = *table.viewport();
    const QList<QPoint> one{QPoint(0, 0)}, two{QPoint(0, 0), QPoint(0, 1)};
    const auto centre = [&](int row) { return table.cellRect(row, 0).center(); };
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (!pointAt(cells, centre(0), 1)
            || !QTest::qWaitFor([&] { return selectedCells(table) == one; }, 2000))
            continue;
        const bool clicked = xdisplay::xdotool({QStringLiteral("keydown"), QStringLiteral("shift")})
                             && pointAt(cells, centre(1), 1);
        xdisplay::xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
        if (clicked && QTest::qWaitFor([&] { return selectedCells(table) == two; }, 2000))
            return true;
    }
    return false;
}

// The whole screen, kept for a person to look at when OSCILORA_SCREENSHOTS names a folder.
void keepScreenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("OSCILORA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    xdisplay::settle();
    QScreen &screen = *QGuiApplication::primaryScreen();
    QVERIFY(screen.grabWindow(0).save(QDir(folder).filePath(
        QStringLiteral("%1-%2x%3.png").arg(name).arg(screen.size().width()).arg(screen.size().height()))));
}

} // namespace

// The chart's tools through the X server, as a user reaches them: the menu by
// mouse and keyboard, "Pomiary" and its cursor on the screen, and the real
// file dialog.
class TestChartToolsScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuFromTheMouseAndTheKeyboard_data();
    void menuFromTheMouseAndTheKeyboard();
    void cursorOnTheScreen();
    void saveThroughTheFileDialog();
    void pomiaryKeepsClearOfTheWindow();
    void selectionCopiesThroughTheClipboard();

private:
    std::unique_ptr<TForm1> form;
};

void TestChartToolsScreen::init()
{
    form = std::make_unique<TForm1>();
    QVERIFY(QTest::qWaitForWindowExposed(form.get(), xdisplay::patience));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get(), xdisplay::patience));
    QTRY_VERIFY_WITH_TIMEOUT(framed(*form), xdisplay::patience);
}

void TestChartToolsScreen::cleanup()
{
    form.reset();
}

void TestChartToolsScreen::menuFromTheMouseAndTheKeyboard_data()
{
    QTest::addColumn<QString>("open");  // "click" for a right click, or keys after a left click
    QTest::addColumn<QString>("choose");
    QTest::addRow("right click, Down Enter") << "click" << "Down Return";
    QTest::addRow("Shift+F10, Enter") << "shift+F10" << "Return";
    QTest::addRow("Menu key, Enter") << "Menu" << "Return";
}

// Each way opens the menu over the chart; its first entry opens "Pomiary",
// which leaves the main window usable.
void TestChartToolsScreen::menuFromTheMouseAndTheKeyboard()
{
    QFETCH(QString, open);
    QFETCH(QString, choose);
    ImageView &chart = *form->controls().wykres2;
    QMenu &menu = form->chartTools().menu();
    if (open == u"click") {
        QVERIFY(pointAt(chart, QPoint(200, 100), 3));
    } else {
        QVERIFY(pointAt(chart, QPoint(200, 100), 1));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &chart, xdisplay::patience);
        QVERIFY(press(open));
    }
    QTRY_VERIFY_WITH_TIMEOUT(menu.isVisible() && QApplication::activePopupWidget() == &menu, xdisplay::patience);
    QVERIFY(chart.rect().contains(chart.mapFromGlobal(menu.pos())));
    QVERIFY(press(choose));
    QTRY_VERIFY_WITH_TIMEOUT(form->chartTools().measurementsWindow() != nullptr
                                 && form->chartTools().measurementsWindow()->isVisible(),
                             xdisplay::patience);
    MeasurementsWindow &window = *form->chartTools().measurementsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window, xdisplay::patience));
    QVERIFY(!menu.isVisible());
    QVERIFY(!window.frameGeometry().intersects(QRect(chart.mapToGlobal(QPoint(0, 0)), chart.size())));
    // Not modal: "Start" in the main window still runs.
    form->Start1Click();
    QCOMPARE(form->runCycle().state(), RunState::Running);
}

// The cursor is on the screen where the pointer is, the readout and Δt in
// the window; the chart's canvas keeps its pixels.
void TestChartToolsScreen::cursorOnTheScreen()
{
    form->Start1Click();
    runToEnd(*form);
    ImageView &chart = *form->controls().wykres2;
    const QImage canvas = canvasImage(chart.canvas()).copy();
    form->chartTools().run(ChartTool::Measurements);
    MeasurementsWindow &window = *form->chartTools().measurementsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window, xdisplay::patience));
    QVERIFY(!window.frameGeometry().intersects(QRect(chart.mapToGlobal(QPoint(0, 0)), chart.size())));

    QVERIFY(pointAt(chart, QPoint(102, 150), 1));
    QVERIFY(pointAt(chart, QPoint(174, 150), 1));
    QTRY_VERIFY_WITH_TIMEOUT(window.intervalText().startsWith(u"Δt = "), xdisplay::patience);
    QCOMPARE(window.intervalText(), QString::fromStdU16String(chartcursor::interval(
                                        chartcursor::timeAt(102), chartcursor::timeAt(174), u',')));
    QVERIFY(pointAt(chart, QPoint(246, 150)));
    const double t = chartcursor::timeAt(246);
    QTRY_VERIFY_WITH_TIMEOUT(window.pointer().time() == t, xdisplay::patience);
    QCOMPARE(window.readoutText(),
             QString::fromStdU16String(chartcursor::readout(form->runCycle().chartRuns(), t, u',')));

    const QImage shown = xdisplay::shownAsPainted(chart);
    // The marks dashed, three rows drawn and three left out; the line solid.
    for (const int x : {102, 174}) {
        QCOMPARE(shown.pixel(x, 102), rgb::argb(colors::cursorMark));
        QCOMPARE(shown.pixel(x, 105), canvas.pixel(x, 105));
    }
    for (const int y : {0, 101, 249})
        QCOMPARE(shown.pixel(246, y), rgb::argb(colors::cursorLine));
    QCOMPARE(canvasImage(chart.canvas()), canvas);
}

// Ctrl+S, a file name typed into Qt's own dialog and Enter: the file holds the CSV.
void TestChartToolsScreen::saveThroughTheFileDialog()
{
    form->Start1Click();
    runToEnd(*form);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pomiar.csv"));
    // The dialog runs its own event loop: it is driven from a timer inside it,
    // a step at a time, each once the dialog shows what the step needs.
    int step = 0;
    QTimer driver;
    connect(&driver, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isActiveWindow())
            return;
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (step == 0 && name != nullptr && name->hasFocus()) {
            // The suggested name is selected in the name box: typing replaces it.
            xdisplay::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), path});
            step = 1;
        } else if (step == 1 && name->text() == path) {
            press(QStringLiteral("Return"));
            step = 2;
        }
    });
    driver.start(50);
    QVERIFY(press(QStringLiteral("ctrl+s")));
    QTRY_VERIFY_WITH_TIMEOUT(step == 2 && QFile::exists(path) && QApplication::activeModalWidget() == nullptr,
                             xdisplay::patience);
    driver.stop();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), csvText(form->runCycle().chartRuns()));
}

// A lesson: a run, "Pomiary" opened by Ctrl+M, a second run that adds a
// column; the window then lies on the screen clear of the pendulum, the
// motion choice, the sliders, the chart and the menu bar, and its table's
// first column shows whole.
void TestChartToolsScreen::pomiaryKeepsClearOfTheWindow()
{
    form->Start1Click();
    runToEnd(*form);
    const ShownPlace shownPlace;
    QVERIFY(press(QStringLiteral("ctrl+m")));
    QTRY_VERIFY_WITH_TIMEOUT(form->chartTools().measurementsWindow() != nullptr
                                 && form->chartTools().measurementsWindow()->isVisible(),
                             xdisplay::patience);
    MeasurementsWindow &window = *form->chartTools().measurementsWindow();
    QTRY_VERIFY2_WITH_TIMEOUT(framed(window) && placeFault(*form, window).isEmpty(),
                              qPrintable(placeFault(*form, window)), xdisplay::patience);
    // Placed for good as it shows, before its frame is known: framed where it
    // was shown, it already keeps clear of the main window, so it need not jump.
    QVERIFY(shownPlace.contents());
    const QRect shownFrame(*shownPlace.contents() - (window.geometry().topLeft() - window.frameGeometry().topLeft()),
                           window.frameGeometry().size());
    QVERIFY2(!shownFrame.intersects(form->frameGeometry()),
             qPrintable(QStringLiteral("shown at %1,%2").arg(shownFrame.x()).arg(shownFrame.y())));
    keepScreenshot(QStringLiteral("pomiary-first-run"));
    form->controls().dlugosc->setValue(12);
    form->Start1Click();
    runToEnd(*form);
    QCOMPARE(window.table().columnCount(), 2);
    QTRY_VERIFY2_WITH_TIMEOUT(placeFault(*form, window).isEmpty(), qPrintable(placeFault(*form, window)),
                              xdisplay::patience);
    keepScreenshot(QStringLiteral("pomiary-second-run"));
    const TextTableView &table = window.table();
    QVERIFY(table.viewport()->rect().contains(table.cellRect(0, 0)));
}

// Cells selected by the pointer and Ctrl+C pasted by another program: the
// selected rows under their columns' headers, each after its row's header.
void TestChartToolsScreen::selectionCopiesThroughTheClipboard()
{
    form->Start1Click();
    runToEnd(*form);
    form->chartTools().run(ChartTool::Measurements);
    MeasurementsWindow &window = *form->chartTools().measurementsWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, xdisplay::patience));
    QTRY_VERIFY2_WITH_TIMEOUT(framed(window) && placeFault(*form, window).isEmpty(),
                              qPrintable(placeFault(*form, window)), xdisplay::patience);
    QVERIFY(selectFirstTwoCells(window.table()));
    QVERIFY(press(QStringLiteral("ctrl+c")));
    const TextTable &shown = measurementTable(form->runCycle().chartRuns(), u',');
    const QString expected = QString::fromStdU16String(shown.corner + u'\t' + shown.columnHeaders[0] + u'\n'
                                                       + shown.rows[0].header + u'\t' + shown.rows[0].cells[0] + u'\n'
                                                       + shown.rows[1].header + u'\t' + shown.rows[1].cells[0] + u'\n');
    // Another program pastes, while this one serves the clipboard.
    QString pasted;
    for (int attempt = 0; attempt < 50 && pasted != expected; ++attempt) {
        QProcess paste;
        paste.start(QStringLiteral(OSCILORA_X11PROBE), {QStringLiteral("paste")});
        QTRY_VERIFY_WITH_TIMEOUT(paste.state() == QProcess::NotRunning, xdisplay::patience);
        pasted = QString::fromUtf8(paste.readAllStandardOutput());
        if (pasted != expected)
            QTest::qWait(100);
    }
    QCOMPARE(pasted, expected);
}

OSCILORA_PROGRAM_TEST_MAIN(TestChartToolsScreen)
#include "tst_charttoolsscreen.moc"
