/*
 * Drives the chart tools through a real TForm1: runs are made by calling the timer's slot, input
 * is sent as Qt events, and what appears on the screen, in files and on the clipboard is compared
 * with what the core functions give for the same runs. Each data row gets a new form, so runs and
 * windows do not carry over. The clipboard does carry over, so several tests clear or fill it
 * first. The table and the chart's cursor follow the chart only while "Pomiary" is open, so the
 * order of opening, running and closing matters.
 */
#include "tests/app/programtestmain.h"

#include "app/commandline.h"
#include "drawing/colors.h"
#include "drawing/qt/canvasimage.h"
#include "mainwindow/qt/captionbox.h"
#include "mainwindow/qt/chartpointer.h"
#include "mainwindow/qt/charttoolsmenu.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/measurementswindow.h"
#include "mainwindow/qt/radiogroup.h"
#include "mainwindow/qt/startupsetup.h"
#include "mainwindow/qt/tform1.h"
#include "settings/settingtable.h"
#include "text/catalogue.h"
#include "text/qt/toqstring.h"
#include "tools/chartcursor.h"
#include "tools/chartexport.h"
#include "tools/charttools.h"
#include "tools/measurementtable.h"
#include "tools/setupoptions.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <memory>

namespace {

// The cursor's line and marks, as the overlay holds them.
constexpr QRgb lineColour = rgb::argb(colors::cursorLine);
constexpr QRgb markColour = rgb::argb(colors::cursorMark);

// Calls the timer's slot directly, so a run needs no real time. It stops early once the timer is
// off, so asking for more ticks than the run has left is harmless, and before Start it does
// nothing.
void tick(TForm1 &form, int ticks)
{
    for (int i = 0; i < ticks && form.controls().Timer1->isActive(); ++i)
        form.Timer1Timer();
}

void runToEnd(TForm1 &form)
{
    // The count is only an upper limit that keeps the loop finite; a run normally ends it by
    // stopping the timer.
    tick(form, 1000);
}

// As a lesson compares them: a red run, then a blue one with a longer pendulum.
void runTwoRuns(TForm1 &form)
{
    form.Start1Click();
    runToEnd(form);
    // The length changes between the runs, from the starting 5 to 12, so the second column of the
    // table gets values of its own.
    form.controls().dlugosc->setValue(12);
    form.Start1Click();
    runToEnd(form);
}

// The table as the window shows it, in the shape of the core's.
TextTable shownTable(const TextTableView &table)
{
    // The corner text is not copied, and compareTables does not look at it.
    TextTable shown;
    shown.columnHeaders = table.table().columnHeaders;
    for (int row = 0; row < table.rowCount(); ++row) {
        // Headers are taken from the table's own data, but the cells below come from cellText, so
        // that any shortening on the screen is part of the comparison.
        TextTable::Row line{table.table().rows[size_t(row)].header, {}};
        for (int column = 0; column < table.columnCount(); ++column)
            line.cells.push_back(table.cellText(row, column).toStdU16String());
        shown.rows.push_back(line);
    }
    return shown;
}

// Each cell shows its value's text, a long one cut short (shownCellText).
void compareTables(const TextTable &shown, const TextTable &expected)
{
    // A failing QCOMPARE returns from this helper only; the calling test goes on to its next line.
    // The check of the row count has to come before the loop, which indexes both tables by the
    // same row.
    QCOMPARE(shown.columnHeaders, expected.columnHeaders);
    QCOMPARE(shown.rows.size(), expected.rows.size());
    for (size_t row = 0; row < expected.rows.size(); ++row) {
        QCOMPARE(shown.rows[row].header, expected.rows[row].header);
        std::vector<std::u16string> cells;
        // The expected cells go through the same shortening as the shown ones, otherwise a long
        // list of amplitudes would never match.
        for (const std::u16string &cell : expected.rows[row].cells)
            cells.push_back(shownCellText(toQString(cell)).toStdU16String());
        QCOMPARE(shown.rows[row].cells, cells);
    }
}

// Sends the event straight to the widget, so the real pointer does not matter. A press carries its
// button both as the cause and as held, while a move carries none, as when the mouse hovers.
void sendMouse(QWidget &widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), button,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The region each paint of a widget was asked to cover, since last emptied.
class PaintRecorder : public QObject {
public:
    // Only watches the widget and does not own it; Qt drops the filter when either of the two
    // objects is destroyed.
    explicit PaintRecorder(QWidget &widget) { widget.installEventFilter(this); }
    QRegion painted;

protected:
    // Regions are added up over several paints, so the reader has to empty the region before the
    // step it wants to measure. Returning false lets the widget go on and paint itself.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

QString command(const MotionSettings &settings)
{
    return QString::fromStdString(commandLine(settings));
}

// The text of the message box an action shows. The box is modal: it is read
// and closed from inside its own loop.
QString textOfBoxShownBy(QAction &action)
{
    QString said;
    QTimer closer;
    // The timer fires every 10 ms, also inside the box's own event loop. As long as no dialog is
    // up it does nothing and tries again; once one is, it collects the texts of its labels and
    // rejects it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            for (QLabel *label : box->findChildren<QLabel *>())
                said += label->text();
            box->reject();
        }
    });
    closer.start(10);
    // Returns only after the box has been closed from the timer, so the text is complete by the
    // next line. An action that shows no box leaves it empty.
    action.trigger();
    return said;
}

} // namespace

// The teacher's tools as the desktop window offers them: the chart's menu and
// shortcuts, the "Pomiary" window and its cursor, the files and the clipboard,
// and the command line's settings on the window.
class TestChartToolsWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuEntriesAndShortcuts();
    void shortcutsWorkAnywhereInTheWindow_data();
    void shortcutsWorkAnywhereInTheWindow();
    void chartIsTheLastTabStop();
    void contextMenuOpens_data();
    void contextMenuOpens();

    void tableIsTheCoresTable();
    void tableFollowsTheRunOnlyWhileOpen();
    void longCellShowsWholeAsTooltip();
    void cursorReadsTheTraces();
    void marksMeasureAnInterval();
    void cursorNeverTouchesTheCanvas();
    void keysCloseTheWindow_data();
    void keysCloseTheWindow();
    void selectionCopiesWithHeaders();
    void cellsSelectByMouseAndKeys_data();
    void cellsSelectByMouseAndKeys();
    void tickRepaintsOnlyChangedCells();

    void clipboardTexts();
    void savedFiles();
    void unwritableFileIsReported();
    void noRunYetIsSaid_data();
    void noRunYetIsSaid();

    void commandLineSettingsOnTheWindow_data();
    void commandLineSettingsOnTheWindow();

    void toolsTakeNoMainWindow();

private:
    MeasurementsWindow &openMeasurements();

    // Made in init and dropped in cleanup, so references to its widgets hold only within one test
    // row.
    std::unique_ptr<TForm1> form;
};

void TestChartToolsWindow::init()
{
    form = std::make_unique<TForm1>();
    // Paint, focus and activation need a window that is on the screen. When a check in init fails,
    // Qt Test does not run the test function itself.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestChartToolsWindow::cleanup()
{
    form.reset();
}

MeasurementsWindow &TestChartToolsWindow::openMeasurements()
{
    form->chartTools().run(ChartTool::Measurements);
    MeasurementsWindow *window = form->chartTools().measurementsWindow();
    // QVERIFY leaves with a plain return, which a function returning a reference does not allow.
    // The lambda returns void and gives it a place to do so.
    [&] { QVERIFY(window != nullptr && window->isVisible()); }();
    return *window;
}

// The menu holds the core's entries in order, each a window action with its
// shortcut; the menu bar keeps its own six entries.
void TestChartToolsWindow::menuEntriesAndShortcuts()
{
    const QList<QAction *> entries = form->chartTools().menu().actions();
    const auto tools = chartTools(Edition::Desktop);
    // Comes before the loop because entries.at() needs an index within the list.
    QCOMPARE(entries.size(), qsizetype(tools.size()));
    for (size_t i = 0; i < tools.size(); ++i) {
        QAction *entry = entries.at(qsizetype(i));
        QCOMPARE(entry->objectName(), toQString(tools[i].id));
        QCOMPARE(entry->text(), toQString(text(tools[i].text)));
        // The core's shortcut text is read in the portable notation, so key names do not depend on
        // the language of the system.
        QCOMPARE(entry->shortcut(), QKeySequence(toQString(tools[i].shortcut), QKeySequence::PortableText));
        QCOMPARE(entry->shortcutContext(), Qt::WindowShortcut);
        // A window shortcut works through a widget that holds the action. Being on the form as
        // well as in the context menu lets the keys work while the menu is closed.
        QVERIFY(form->actions().contains(entry));
    }
    QCOMPARE(entries.at(4)->text(), QStringLiteral("Kopiuj polecenie z ustawieniami"));
    QCOMPARE(form->menuBar()->actions().size(), 6);
}

void TestChartToolsWindow::shortcutsWorkAnywhereInTheWindow_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addRow("a slider") << "tlumienie";
    QTest::addRow("a caption box") << "Memo2";
    QTest::addRow("the chart") << "wykres2";
}

// Ctrl+Shift+L copies the command wherever the keyboard is in the window, and
// Ctrl+M opens "Pomiary".
void TestChartToolsWindow::shortcutsWorkAnywhereInTheWindow()
{
    QFETCH(QString, focus);
    // A widget gets the keyboard focus only in an active window, so activation is awaited before
    // the focus is set.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QWidget *target = form->findChild<QWidget *>(focus);
    target->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // Cleared so that the same command, left there by the row before, cannot make the check pass.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(target, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), command(form->settings()));
    // Comes last because the window it opens can take the activation away from the form.
    QTest::keyClick(target, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(form->chartTools().measurementsWindow() != nullptr);
    QVERIFY(form->chartTools().measurementsWindow()->isVisible());
}

// Tab reaches the chart after the caption boxes, as they are read; a click gives it the keyboard too.
void TestChartToolsWindow::chartIsTheLastTabStop()
{
    ImageView &chart = *form->controls().wykres2;
    // StrongFocus takes both Tab and clicks. The pendulum picture, checked next, takes neither and
    // so is no stop between the controls.
    QCOMPARE(chart.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(form->controls().wykres1->focusPolicy(), Qt::NoFocus);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->controls().Memo4->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->controls().Memo4, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &chart);
    QTest::keyClick(&chart, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->controls().tlumienie);
    // Tab into the window with no focus begins where the tab order begins.
    QWidget *first = form->nextInFocusChain();
    // Steps over widgets that Tab cannot reach, including those that accept only clicks:
    // ClickFocus is 2 and has no bit in common with TabFocus, which is 1. The chain is a ring, so
    // the loop ends only because the form has tab stops.
    while (!(first->focusPolicy() & Qt::TabFocus))
        first = first->nextInFocusChain();
    QCOMPARE(first, form->controls().tlumienie);
}

void TestChartToolsWindow::contextMenuOpens_data()
{
    QTest::addColumn<int>("how");  // 0 right click, 1 Shift+F10, 2 Menu key
    QTest::addRow("right click") << 0;
    QTest::addRow("Shift+F10") << 1;
    QTest::addRow("Menu key") << 2;
}

void TestChartToolsWindow::contextMenuOpens()
{
    QFETCH(int, how);
    ImageView &chart = *form->controls().wykres2;
    QMenu &menu = form->chartTools().menu();
    if (how == 0) {
        // The event carries the place both within the chart and on the screen; the menu has to
        // open at the latter, as checked below.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100), chart.mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(&chart, &event);
    } else {
        QTest::keyClick(&chart, how == 1 ? Qt::Key_F10 : Qt::Key_Menu, how == 1 ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // Polled because the menu may open only after the event loop has turned.
    QTRY_VERIFY(menu.isVisible());
    // From the keyboard the first entry is ready for Enter.
    QCOMPARE(menu.activeAction() != nullptr, how != 0);
    if (how == 0)
        QCOMPARE(menu.pos(), chart.mapToGlobal(QPoint(100, 100)));
    menu.hide();
}

void TestChartToolsWindow::tableIsTheCoresTable()
{
    MeasurementsWindow &window = openMeasurements();
    QCOMPARE(window.windowTitle(), QStringLiteral("Pomiary"));
    // A window of its own that is not modal leaves the main window usable, which the chart needs
    // in order to take the mouse and keys while the table is open.
    QVERIFY(window.windowFlags().testFlag(Qt::Window));
    QVERIFY(!window.isModal());
    // Both runs are made after the window was opened, so the table must have taken them in as they
    // went, not just at opening.
    runTwoRuns(*form);
    const TextTableView &table = window.table();
    QCOMPARE(table.columnCount(), 2);
    compareTables(shownTable(table), measurementTable(form->runCycle().chartRuns(), u','));
    QCOMPARE(table.accessibleName(), QStringLiteral("Pomiary"));
    // A screen reader finds a table and reads it whole, as copied.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<TextTableView *>(&table));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Table);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Pomiary"));
    const TextTable expected = measurementTable(form->runCycle().chartRuns(), u',');
    // Builds the text that is expected from the table: a tab before each cell, a line break before
    // each row and one more at the end. Two columns give "corner, tab, header, tab, header", then
    // one such line for each row.
    QString whole = toQString(expected.corner);
    for (const std::u16string &header : expected.columnHeaders)
        whole += u'\t' + toQString(header);
    for (const TextTable::Row &row : expected.rows) {
        whole += u'\n' + toQString(row.header);
        for (const std::u16string &cell : row.cells)
            whole += u'\t' + toQString(cell);
    }
    QCOMPARE(accessible->text(QAccessible::Description), whole + u'\n');
}

// While open the table changes with the traces' revision; closed, it stays as
// it was and the chart sends it nothing.
void TestChartToolsWindow::tableFollowsTheRunOnlyWhileOpen()
{
    MeasurementsWindow &window = openMeasurements();
    const TextTableView &table = window.table();
    // One column stands for one run, so there is none before the first start and one after it.
    QCOMPARE(table.columnCount(), 0);
    form->Start1Click();
    tick(*form, 20);
    QCOMPARE(table.columnCount(), 1);
    compareTables(shownTable(table), measurementTable(form->runCycle().chartRuns(), u','));
    // The second stretch belongs to the same run: it has to change the cells of the existing
    // column and not just add a column.
    tick(*form, 40);
    compareTables(shownTable(table), measurementTable(form->runCycle().chartRuns(), u','));

    window.close();
    // Taken after closing and before the rest of the run, so any later update of the closed window
    // would show up as a difference.
    const TextTable whenClosed = shownTable(table);
    runToEnd(*form);
    QVERIFY(form->runCycle().chartRuns().revision() != 0);
    // Closing also takes the cursor off the chart: its time, the overlay and the mouse tracking
    // are all gone, so moving the mouse there costs nothing more.
    QVERIFY(!window.pointer().time());
    QVERIFY(form->controls().wykres2->overlay().isNull());
    QVERIFY(!form->controls().wykres2->hasMouseTracking());
    compareTables(shownTable(table), whenClosed);
    // Runs the tool again on the same window, whose reference is still in use here. Closing must
    // therefore only hide it, and reopening must catch up with the traces.
    form->chartTools().run(ChartTool::Measurements);
    compareTables(shownTable(table), measurementTable(form->runCycle().chartRuns(), u','));
}

// The list of amplitudes shows cut short, whole in its tooltip and when copied.
void TestChartToolsWindow::longCellShowsWholeAsTooltip()
{
    MeasurementsWindow &window = openMeasurements();
    form->Start1Click();
    runToEnd(*form);
    const TextTable expected = measurementTable(form->runCycle().chartRuns(), u',');
    // Looks for the longest cell in the first column, which exists because one run was made; that
    // is the cell sure to need shortening if one does.
    const auto longest = std::max_element(expected.rows.begin(), expected.rows.end(), [](const auto &a, const auto &b) {
        return a.cells[0].size() < b.cells[0].size();
    });
    const int row = int(longest - expected.rows.begin());
    const QString whole = toQString(longest->cells[0]);
    auto &table = const_cast<TextTableView &>(window.table());
    QVERIFY(table.cellText(row, 0).endsWith(u'…'));
    // Dropping the last character removes the ellipsis, as "abc…" becomes "abc"; what is left must
    // be the beginning of the full text.
    QVERIFY(whole.startsWith(table.cellText(row, 0).chopped(1)));
    const QPoint at = table.cellRect(row, 0).center();
    // Cells are drawn on the viewport and cellRect counts from its corner, so the event goes there
    // and not to the table.
    QHelpEvent help(QEvent::ToolTip, at, table.viewport()->mapToGlobal(at));
    QApplication::sendEvent(table.viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), whole);
    table.select(row, 0, row, 0);
    // The tab before and the line break after pin the full text as a complete cell between the
    // row's header and the end of its line.
    QVERIFY(window.selectedText().contains(u'\t' + whole + u'\n'));
}

// The pointer over the chart and the arrow keys put the cursor where the
// readout says, a tick per key.
void TestChartToolsWindow::cursorReadsTheTraces()
{
    form->Start1Click();
    runToEnd(*form);
    MeasurementsWindow &window = openMeasurements();
    ImageView &chart = *form->controls().wykres2;
    const ChartRuns &runs = form->runCycle().chartRuns();
    QCOMPARE(window.readoutText(), toQString(text(TextKey::CursorHint)));

    // Two of the places lie outside the axis, where the pointer must still give a time that the
    // readout can use.
    const struct {
        const char *what;
        int x;
    } moves[] = {{"start of the axis", 30}, {"inside", 121}, {"left of the axis", 3}, {"right of the axis", 399}};
    for (const auto &move : moves) {
        sendMouse(chart, QEvent::MouseMove, QPoint(move.x, 100));
        const double t = chartcursor::timeAt(move.x);
        // The doubles may be compared exactly because both come from timeAt with the same x.
        QVERIFY2(window.pointer().time() == t, move.what);
        QVERIFY2(window.readoutText() == toQString(chartcursor::readout(runs, t, u',')), move.what);
        // The line is looked for where the time lies, which need not be the column of the mouse,
        // for example beside the axis.
        const int x = chartcursor::xAt(t);
        QVERIFY2(chart.overlay().pixel(x, 100) == lineColour, move.what);
    }

    sendMouse(chart, QEvent::MouseMove, QPoint(121, 100));
    double t = *window.pointer().time();
    // Each key is checked against a step from the last expected time, not from where the window
    // says it is, so an error in one step cannot hide in the next. The three keys together move
    // one tick to the right.
    for (const auto &[key, ticks] : {std::pair{Qt::Key_Right, 1}, {Qt::Key_Right, 1}, {Qt::Key_Left, -1}}) {
        QTest::keyClick(&chart, key);
        t = chartcursor::step(t, ticks);
        QCOMPARE(*window.pointer().time(), t);
        QCOMPARE(window.readoutText(), toQString(chartcursor::readout(runs, t, u',')));
    }
}

// Two clicks give Δt; a third starts again.
void TestChartToolsWindow::marksMeasureAnInterval()
{
    form->Start1Click();
    runToEnd(*form);
    MeasurementsWindow &window = openMeasurements();
    ImageView &chart = *form->controls().wykres2;
    QCOMPARE(window.intervalText(), toQString(text(TextKey::IntervalHint)));
    // One mark makes no interval yet, so the hint has to stay after the first click.
    sendMouse(chart, QEvent::MouseButtonPress, QPoint(66, 100), Qt::LeftButton);
    QCOMPARE(window.intervalText(), toQString(text(TextKey::IntervalHint)));
    sendMouse(chart, QEvent::MouseButtonPress, QPoint(138, 100), Qt::LeftButton);
    QCOMPARE(window.intervalText(),
             toQString(chartcursor::interval(chartcursor::timeAt(66), chartcursor::timeAt(138), u',')));
    QVERIFY(window.intervalText().startsWith(u"Δt = "));
    // Each mark dashed, three rows drawn and three left out; over the line
    // where the cursor is.
    QCOMPARE(chart.overlay().pixel(66, 2), markColour);
    // Rows 0 to 2 of a mark are drawn and rows 3 to 5 left out. At x 66 the gap is transparent,
    // since the cursor has moved on to the second click.
    QCOMPARE(qAlpha(chart.overlay().pixel(66, 3)), 0);
    QCOMPARE(chart.overlay().pixel(138, 6), markColour);
    // The cursor still stands at x 138, so its line shows through the gap in row 5, while row 6
    // begins the next dash and covers it.
    QCOMPARE(chart.overlay().pixel(138, 5), lineColour);
    sendMouse(chart, QEvent::MouseButtonPress, QPoint(200, 100), Qt::LeftButton);
    QCOMPARE(window.intervalText(), toQString(text(TextKey::IntervalHint)));
    // The third click must drop both earlier marks and become the first mark of a new interval, so
    // the old dash at x 66 is gone.
    QCOMPARE(qAlpha(chart.overlay().pixel(66, 2)), 0);
    QCOMPARE(window.pointer().firstMark(), chartcursor::timeAt(200));
}

// The cursor and marks are drawn over the chart on the screen, never into its
// canvas; the widget shows them over the canvas's pixels, and nothing else.
void TestChartToolsWindow::cursorNeverTouchesTheCanvas()
{
    form->Start1Click();
    runToEnd(*form);
    ImageView &chart = *form->controls().wykres2;
    // copy() gives the picture its own pixels, so it cannot change along with the canvas, whatever
    // canvasImage hands out.
    const QImage canvasBefore = canvasImage(chart.canvas()).copy();
    openMeasurements();
    // The click leaves a mark at x 100, and the move then takes the cursor to x 150, so the two
    // stand in separate columns and can be drawn in either order below.
    sendMouse(chart, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    sendMouse(chart, QEvent::MouseMove, QPoint(150, 100));
    QCOMPARE(canvasImage(chart.canvas()), canvasBefore);

    const QImage shown = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // QImage shares its data until it is written to, so setPixel changes only this copy;
    // canvasBefore is needed untouched once more at the end.
    QImage expected = canvasBefore;
    for (int y = 0; y < expected.height(); ++y) {
        // The dashes of the mark: y % 6 is 0, 1 or 2 in the drawn rows, so rows 0 to 2 and 6 to 8
        // are coloured and 3 to 5 are not.
        if (y % 6 < 3)
            expected.setPixel(100, y, markColour);
        expected.setPixel(150, y, lineColour);
    }
    QCOMPARE(shown, expected);

    // Once the window is closed the widget must show the bare canvas again, without the mark and
    // the line.
    form->chartTools().measurementsWindow()->close();
    QCOMPARE(chart.grab().toImage().convertToFormat(QImage::Format_RGB32), canvasBefore);
}

void TestChartToolsWindow::keysCloseTheWindow_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::addRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::addRow("Ctrl+M, the key that opened it") << QKeySequence(Qt::CTRL | Qt::Key_M);
}

// Each key closes "Pomiary" from its table; Ctrl+M in the main window opens it again.
void TestChartToolsWindow::keysCloseTheWindow()
{
    QFETCH(QKeySequence, key);
    MeasurementsWindow &window = openMeasurements();
    // The table can take the keyboard only when its window is the active one, and activation may
    // come later than the opening.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    auto &table = const_cast<TextTableView &>(window.table());
    table.setFocus();
    QTest::keySequence(&table, key);
    QTRY_VERIFY(!window.isVisible());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The key goes to a slider of the main window and the check uses the old reference, so the
    // same window object has to come back.
    QTest::keyClick(form->controls().tlumienie, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(window.isVisible());
}

// Selected cells copy as tab-separated lines under their columns' headers and
// after their rows', by Ctrl+C and by the table's menu; a gap in the selection stays empty.
void TestChartToolsWindow::selectionCopiesWithHeaders()
{
    MeasurementsWindow &window = openMeasurements();
    runTwoRuns(*form);
    const TextTable expected = measurementTable(form->runCycle().chartRuns(), u',');
    auto &table = const_cast<TextTableView &>(window.table());
    // The second selection adds to the first: rows 0 and 1 in both columns, then only the right
    // cell of row 3.
    table.select(0, 0, 1, 1);
    table.select(3, 1, 3, 1);
    const auto cell = [&](size_t row, size_t column) { return toQString(expected.rows[row].cells[column]); };
    // Row 2 has no selected cell and is left out completely. Row 3 has one in column 1 only, so an
    // empty place stands before it, which makes two tabs in a row.
    const QString copied = toQString(expected.corner) + u'\t' + toQString(expected.columnHeaders[0]) + u'\t'
                           + toQString(expected.columnHeaders[1]) + u'\n' + toQString(expected.rows[0].header)
                           + u'\t' + cell(0, 0) + u'\t' + cell(0, 1) + u'\n' + toQString(expected.rows[1].header)
                           + u'\t' + cell(1, 0) + u'\t' + cell(1, 1) + u'\n' + toQString(expected.rows[3].header)
                           + QStringLiteral("\t\t") + cell(3, 1) + u'\n';
    QCOMPARE(window.selectedText(), copied);

    QTRY_COMPARE(QApplication::activeWindow(), &window);
    table.setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);

    QCOMPARE(table.contextMenuPolicy(), Qt::ActionsContextMenu);
    // With this menu policy Qt builds the context menu from the widget's own actions, so one
    // action means a menu of one entry.
    QCOMPARE(table.actions().size(), 1);
    QCOMPARE(table.actions().constFirst()->text(), toQString(text(TextKey::CopyCells)));
    // Emptied again so that the text copied by Ctrl+C cannot stand in for the one the menu should
    // copy.
    QGuiApplication::clipboard()->clear();
    table.actions().constFirst()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestChartToolsWindow::cellsSelectByMouseAndKeys_data()
{
    // Steps: "click ROW COLUMN" (-1 for a header), "shift", "ctrl" the same
    // with that key held, "drag ROW COLUMN ROW COLUMN", "key SEQUENCE".
    QTest::addColumn<QStringList>("steps");
    // Cells are separated by spaces; "all" stands for the whole table and "all of 1" for column 1.
    QTest::addColumn<QString>("selected");  // "row,column" of each selected cell
    QTest::addRow("click") << QStringList{"click 1 0"} << "1,0";
    QTest::addRow("another click") << QStringList{"click 1 0", "click 2 1"} << "2,1";
    QTest::addRow("Shift+click") << QStringList{"click 1 0", "shift 2 1"} << "1,0 1,1 2,0 2,1";
    // The last two steps click the same cell with Ctrl held: the first adds 4,0 and the second
    // takes it out again.
    QTest::addRow("Ctrl+click") << QStringList{"click 1 0", "ctrl 3 1", "ctrl 4 0", "ctrl 4 0"} << "1,0 3,1";
    QTest::addRow("drag") << QStringList{"drag 0 1 2 1"} << "0,1 1,1 2,1";
    QTest::addRow("row header") << QStringList{"click 2 -1"} << "2,0 2,1";
    QTest::addRow("column header") << QStringList{"click 1 0", "click -1 1"} << "all of 1";
    QTest::addRow("Ctrl+A") << QStringList{"click 1 0", "key Ctrl+A"} << "all";
    // Two steps down with Shift reach 2,0 with three cells selected. Right without Shift drops
    // them and selects only the next cell, 2,1.
    QTest::addRow("Shift+Down, Right") << QStringList{"click 0 0", "key Shift+Down", "key Shift+Down", "key Right"}
                                       << "2,1";
    // The selection keeps its starting cell 3,0: after Right it spans row 3, Down adds row 4, the
    // first Up takes that away, and the second Up reaches row 2.
    QTest::addRow("Shift+Right, Shift+Down")
        << QStringList{"click 3 0", "key Shift+Right", "key Shift+Down", "key Shift+Up", "key Shift+Up"} << "2,0 2,1 3,0 3,1";
}

// The selection follows the mouse and the keys as in other programs' tables.
void TestChartToolsWindow::cellsSelectByMouseAndKeys()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, selected);
    MeasurementsWindow &window = openMeasurements();
    runTwoRuns(*form);
    auto &table = const_cast<TextTableView &>(window.table());
    // Mouse events go to the viewport, where the cells lie, but keys go to the table, which has
    // the focus.
    QWidget &cells = *table.viewport();
    table.setFocus();
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        // Reads the row and column that begin at the given word. In "drag 0 1 2 1", at(1) is the
        // middle of cell 0,1 and at(3) that of cell 2,1; a -1 has to give a place on the header.
        const auto at = [&](int first) { return table.cellRect(words[first].toInt(), words[first + 1].toInt()).center(); };
        if (words[0] == u"key") {
            QTest::keySequence(&table, QKeySequence(words[1]));
        } else if (words[0] == u"drag") {
            QTest::mousePress(&cells, Qt::LeftButton, Qt::NoModifier, at(1));
            // Built by hand so that it names the left button as held, which is what makes a move a
            // drag.
            QMouseEvent move(QEvent::MouseMove, at(3), cells.mapToGlobal(at(3)), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&cells, &move);
            QTest::mouseRelease(&cells, Qt::LeftButton, Qt::NoModifier, at(3));
        } else {
            const Qt::KeyboardModifiers held = words[0] == u"shift" ? Qt::ShiftModifier
                                               : words[0] == u"ctrl" ? Qt::ControlModifier
                                                                      : Qt::NoModifier;
            QTest::mouseClick(&cells, Qt::LeftButton, held, at(1));
        }
    }
    // Both lists are filled in the same pass, row by row, so they match without sorting, and the
    // order of cells in the data row does not matter.
    QStringList expected, shown;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column) {
            const QString cell = QString::number(row) + u',' + QString::number(column);
            // The text is split into words before the search, so a cell matches only as a whole:
            // "1,0" is not found inside "11,0".
            if (selected == u"all" || selected == QStringLiteral("all of ") + QString::number(column) || selected.split(u' ').contains(cell))
                expected << cell;
            if (table.isSelected(row, column))
                shown << cell;
        }
    QCOMPARE(shown, expected);
}

// While a run goes, a tick repaints just the cells whose text it changed,
// unless a column had to widen for one.
void TestChartToolsWindow::tickRepaintsOnlyChangedCells()
{
    MeasurementsWindow &window = openMeasurements();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TextTableView &table = window.table();
    const PaintRecorder recorder(*table.viewport());
    auto &painted = const_cast<QRegion &>(recorder.painted);
    const auto widths = [&] {
        // The width of each column is read from its cell in row 0, since it is the same all the
        // way down.
        QList<int> widths;
        for (int column = 0; column < table.columnCount(); ++column)
            widths << table.cellRect(0, column).width();
        return widths;
    };
    form->Start1Click();
    int checked = 0;
    while (form->controls().Timer1->isActive()) {
        // Qt collects repaints and delivers them with a posted request. Delivering the waiting
        // ones first, before the region is emptied, keeps them from being counted as this tick's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const TextTable before = shownTable(table);
        const QList<int> widthsBefore = widths();
        painted = QRegion();
        form->Timer1Timer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const TextTable after = shownTable(table);
        // A new column or a changed width moves other cells as well, so a larger repaint is right
        // for that tick and it is not checked.
        if (after.columnHeaders != before.columnHeaders || widths() != widthsBefore)
            continue;
        // Adds up the places of the cells whose shown text differs. A value that changes only
        // behind the ellipsis leaves the text alike and so must not cause a repaint.
        QRegion changed;
        for (int row = 0; row < table.rowCount(); ++row)
            for (int column = 0; column < table.columnCount(); ++column)
                if (after.rows[size_t(row)].cells[size_t(column)] != before.rows[size_t(row)].cells[size_t(column)])
                    changed += table.cellRect(row, column);
        // Equality works in both directions: a cell painted without need fails as much as a
        // changed cell left unpainted. Cells outside the viewport are cut off because they are
        // never painted.
        QCOMPARE(painted, changed & table.viewport()->rect());
        // Counts one for a tick that changed at least one cell, and nothing for a tick that
        // changed none.
        checked += !changed.isEmpty();
    }
    // Without a minimum the test would pass even if all the ticks had been skipped or had changed
    // nothing.
    QCOMPARE_GE(checked, 5);
}

void TestChartToolsWindow::clipboardTexts()
{
    // The sliders are set before the start so that the run is made with these values.
    form->controls().dlugosc->setValue(8);
    form->controls().tlumienie->setValue(30);
    form->Start1Click();
    runToEnd(*form);
    form->chartTools().action(ChartTool::CopyData)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), toQString(clipboardText(form->runCycle().chartRuns())));
    QVERIFY(QGuiApplication::clipboard()->text().contains(u'\t'));
    form->chartTools().action(ChartTool::CopySetup)->trigger();
    // The order is dlugosc, wychyl, tlumienie, ruch; 15 and 0 are the starting values of the two
    // that were not touched.
    QCOMPARE(QGuiApplication::clipboard()->text(), command({8, 15, 30, 0}));
}

// The question gets the suggested name and filter; the files hold the CSV
// bytes as they are and the chart's 400 x 250 pixels.
void TestChartToolsWindow::savedFiles()
{
    form->Start1Click();
    runToEnd(*form);
    QTemporaryDir folder;
    QStringList asked;
    // Takes the place of the file dialog: it notes what would be asked and answers with a path in
    // the temporary folder, which is deleted at the end of the test.
    form->chartTools().files().setSaveQuestion(
        [&](QWidget *, const QString &caption, const QString &suggested, const QString &filter) {
            asked << caption + u'|' + QFileInfo(suggested).fileName() + u'|' + filter;
            return folder.filePath(QFileInfo(suggested).fileName());
        });
    form->chartTools().action(ChartTool::SaveCsv)->trigger();
    form->chartTools().action(ChartTool::SavePng)->trigger();
    QCOMPARE(asked, (QStringList{QStringLiteral("Zapisz dane (CSV)|oscilora-dane.csv|Dane CSV (*.csv)"),
                                 QStringLiteral("Zapisz wykres (PNG)|oscilora-wykres.png|Obraz PNG (*.png)")}));

    QFile csv(folder.filePath(QStringLiteral("oscilora-dane.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Compared as bytes with the core's text, so a changed encoding or line end would be noticed.
    QCOMPARE(csv.readAll().toStdString(), csvText(form->runCycle().chartRuns()));
    const QImage png(folder.filePath(QStringLiteral("oscilora-wykres.png")));
    QCOMPARE(png.size(), QSize(400, 250));
    // Equal pixels in different formats need not compare as equal images, so the loaded file is
    // brought to RGB32 first.
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), canvasImage(form->controls().wykres2->canvas()));

    // Cancelled: nothing written.
    form->chartTools().files().setSaveQuestion([](QWidget *, const QString &, const QString &, const QString &) {
        return QString();
    });
    // The file from the first save has to go, otherwise its presence would say nothing about the
    // cancelled one.
    QVERIFY(QFile::remove(csv.fileName()));
    form->chartTools().action(ChartTool::SaveCsv)->trigger();
    QVERIFY(!QFile::exists(csv.fileName()));
}

void TestChartToolsWindow::unwritableFileIsReported()
{
    form->Start1Click();
    runToEnd(*form);
    QTemporaryDir folder;
    // The folder is new and empty, so "brak" does not exist in it and the file cannot be opened
    // for writing.
    const QString path = folder.filePath(QStringLiteral("brak/dane.csv"));
    form->chartTools().files().setSaveQuestion(
        [&](QWidget *, const QString &, const QString &, const QString &) { return path; });
    // The message holds a place for the file, so the expected text is filled in with the full path
    // before it is compared.
    QCOMPARE(textOfBoxShownBy(*form->chartTools().action(ChartTool::SaveCsv)), toQString(text(TextKey::CannotWrite)).arg(path));
}

void TestChartToolsWindow::noRunYetIsSaid_data()
{
    QTest::addColumn<int>("tool");
    QTest::addRow("CSV") << int(ChartTool::SaveCsv);
    QTest::addRow("PNG") << int(ChartTool::SavePng);
    QTest::addRow("Kopiuj dane") << int(ChartTool::CopyData);
}

// Before any run the data tools say so, and ask for no file and copy nothing.
void TestChartToolsWindow::noRunYetIsSaid()
{
    QFETCH(int, tool);
    bool asked = false;
    form->chartTools().files().setSaveQuestion([&](QWidget *, const QString &, const QString &, const QString &) {
        asked = true;
        return QString();
    });
    // Puts a known text on the clipboard, so the check below can tell "left alone" from "emptied".
    QGuiApplication::clipboard()->setText(QStringLiteral("przedtem"));
    QCOMPARE(textOfBoxShownBy(*form->chartTools().action(ChartTool(tool))), toQString(text(TextKey::NoRuns)));
    QVERIFY(!asked);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("przedtem"));
}

void TestChartToolsWindow::commandLineSettingsOnTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("settings");  // dlugosc wychyl tlumienie ruch
    QTest::addColumn<bool>("started");
    QTest::addRow("none") << QStringList{} << QList<int>{5, 15, 0, 0} << false;
    QTest::addRow("all four") << QStringList{"--dlugosc=8", "--wychyl=20", "--tlumienie=30", "--ruch=1"}
                              << QList<int>{8, 20, 30, 1} << false;
    QTest::addRow("ends of the ranges, start")
        << QStringList{"--dlugosc=15", "--wychyl=25", "--tlumienie=100", "--start"} << QList<int>{15, 25, 100, 0}
        << true;
    // The toolkit's options and their values stand around ours; "offscreen" and "fusion" must not
    // be taken for settings or stop the reading.
    QTest::addRow("among the toolkit's own") << QStringList{"-platform", "offscreen", "--dlugosc=6", "-style", "fusion"}
                                             << QList<int>{6, 15, 0, 0} << false;
    // The value may also follow as an argument of its own; with 0 the run must not start.
    QTest::addRow("start 0, value apart") << QStringList{"--start", "0", "--dlugosc=7"} << QList<int>{7, 15, 0, 0} << false;
}

// The options put on the controls as a user would set them: the value labels
// follow, and the copied command gives them back.
void TestChartToolsWindow::commandLineSettingsOnTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, settings);
    QFETCH(bool, started);
    // The first element is the program's name, which takes the place of argv[0] and is no option.
    std::vector<QByteArray> bytes{QByteArrayLiteral("oscilora")};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toUtf8());
    // Holds only pointers into the byte arrays, so those must stay alive and unchanged until the
    // command line has been read.
    std::vector<const char *> argv;
    for (const QByteArray &argument : bytes)
        argv.push_back(argument.constData());
    const CommandLineOutcome outcome = handleCommandLine(int(argv.size()), argv.data());
    // An exit status would mean that the program should end without a window; here it has to go on
    // with the settings it read.
    QVERIFY(!outcome.exitStatus);

    // A second form, set by hand below, gives the labels to compare with, so their wording is not
    // repeated here.
    TForm1 reference;
    const QString lengthLabelBefore = form->controls().lwah->text();
    applyStartupSetup(form->controls(), outcome.setup);
    const MotionSettings expected{settings[0], settings[1], settings[2], settings[3]};
    QCOMPARE(command(form->settings()), command(expected));
    QCOMPARE(form->controls().opcje1->itemIndex(), expected.ruch);
    QCOMPARE(form->runCycle().state() == RunState::Running, started);
    // The labels as the same moves of the sliders by hand give them.
    reference.controls().dlugosc->setValue(expected.dlugosc);
    reference.controls().wychyl->setValue(expected.wychyl);
    reference.controls().tlumienie->setValue(expected.tlumienie);
    reference.controls().opcje1->setItemIndex(expected.ruch);
    // Calls the click handler after setting the index, so the reference goes through the same step
    // as a user's choice of the kind of motion.
    reference.opcje1Click();
    // Goes through pointers to members, so the same label is taken from both forms. The position
    // is compared as well as the text, since a label may move with its slider.
    for (auto label : {&TForm1::Controls::lwah, &TForm1::Controls::theta, &TForm1::Controls::Label4}) {
        QCOMPARE((form->controls().*label)->text(), (reference.controls().*label)->text());
        QCOMPARE((form->controls().*label)->pos(), (reference.controls().*label)->pos());
    }
    // Length 5 is the starting value, so only rows with another length can expect a changed label.
    if (expected.dlugosc != 5)
        QVERIFY(form->controls().lwah->text() != lengthLabelBefore);
}

// The tools work on what they are lent: a run cycle, a chart and word of its
// changes, in any window.
void TestChartToolsWindow::toolsTakeNoMainWindow()
{
    QWidget window;
    RunCycle cycle;
    // The widget lives on the stack although it has a parent. It is declared after the window and
    // so destroyed before it, which takes it off the window's list of children in time.
    ImageView chart(cycle.wykres2(), &window);
    ChartChanges changes;
    // The values come from the setting table and not from fixed numbers: a minimum of 5 gives 12
    // for the length.
    const MotionSettings settings{findSetting("dlugosc")->minimum + 7, findSetting("wychyl")->maximum,
                                  findSetting("tlumienie")->minimum + 3, 1};
    // Everything is lent and nothing handed over, so the tools are declared last and go first,
    // while what they use is still there. The settings are fetched through the lambda.
    ChartToolsMenu tools({window, cycle, chart, changes, [&] { return settings; }});
    tools.run(ChartTool::Measurements);
    const TextTableView &table = tools.measurementsWindow()->table();
    QCOMPARE(table.columnCount(), 0);
    cycle.start();
    for (int i = 0; i < 30; ++i) {
        cycle.tick(settings);
        // The cycle itself does not tell the tools that the chart has changed; without this call
        // the table would not learn of the tick.
        changes.announce();
    }
    QCOMPARE(table.columnCount(), 1);
    compareTables(shownTable(table), measurementTable(cycle.chartRuns(), u','));
    tools.action(ChartTool::CopySetup)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), command(settings));
}

OSCILORA_PROGRAM_TEST_MAIN(TestChartToolsWindow)
#include "tst_charttoolswindow.moc"
