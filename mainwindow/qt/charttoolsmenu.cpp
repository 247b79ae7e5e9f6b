/*
 * Builds the chart's context menu from the desktop table of tools and carries out the tool chosen.
 * One action per entry sits both in the menu and on the main window, so a menu click and a
 * shortcut both end in run, which passes the work to the file saver, the clipboard or the
 * measurements window. An event filter on the chart turns a right click or the menu keys into
 * popUp.
 */
#include "mainwindow/qt/charttoolsmenu.h"

#include "mainwindow/qt/captionbox.h"
#include "mainwindow/qt/errormessage.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/measurementswindow.h"
#include "run/runcycle.h"
#include "text/catalogue.h"
#include "text/qt/toqstring.h"
#include "tools/chartexport.h"
#include "tools/measurementtable.h"
#include "tools/setupoptions.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

ChartToolsMenu::ChartToolsMenu(const ChartSubject &subject)
    : QObject(&subject.window)
    , m_subject(subject)
    , m_menu(new QMenu(&subject.window))
    , m_files(subject.window)
{
    QWidget &form = subject.window;
    m_menu->setObjectName(QStringLiteral("wykres2Menu"));
    for (const ChartToolEntry &entry : chartTools(Edition::Desktop)) {
        auto *action = new QAction(toQString(text(entry.text)), &form);
        action->setObjectName(toQString(entry.id));
        action->setShortcut(QKeySequence(toQString(entry.shortcut), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        // The lambda outlives the loop, so it holds a copy of the tool, not the loop's reference.
        connect(action, &QAction::triggered, this, [this, tool = entry.tool] { run(tool); });
        // On the window, not in its menu bar: the shortcuts work everywhere in it.
        form.addAction(action);
        // The menu only shows the action; the window, its parent, owns it.
        m_menu->addAction(action);
    }
    subject.chart.installEventFilter(this);
}

// Finds the action by the object name the constructor gave it, among the window's direct children,
// and gives null for a tool not in the desktop table. openMeasurements uses the result unchecked,
// so Measurements must stay in that table.
QAction *ChartToolsMenu::action(ChartTool tool) const
{
    for (const ChartToolEntry &entry : chartTools(Edition::Desktop)) {
        if (entry.tool == tool)
            return m_subject.window.findChild<QAction *>(toQString(entry.id), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

// Null until the window is first opened, and again if it is destroyed, since a QPointer holds it.
MeasurementsWindow *ChartToolsMenu::measurementsWindow() const
{
    return m_measurements;
}

void ChartToolsMenu::run(ChartTool tool)
{
    // Data taken before any run would be headers alone.
    const bool takesData = tool == ChartTool::SaveCsv || tool == ChartTool::SavePng || tool == ChartTool::CopyData;
    const ChartRuns &runs = m_subject.runCycle.chartRuns();
    // Measurements and CopySetup go on without runs: one opens a window that follows the chart,
    // the other needs only the settings.
    if (takesData && runs.empty()) {
        showErrorMessage(toQString(text(TextKey::NoRuns)));
        return;
    }
    switch (tool) {
    case ChartTool::Measurements:
        openMeasurements();
        break;
    case ChartTool::SaveCsv:
        m_files.saveCsv(runs);
        break;
    case ChartTool::SavePng:
        m_files.savePng(m_subject.chart.canvas());
        break;
    case ChartTool::CopyData:
        QGuiApplication::clipboard()->setText(toQString(clipboardText(runs)));
        break;
    case ChartTool::CopySetup:
        // The settings are asked for at the moment of copying, not kept from when the menu was
        // built.
        QGuiApplication::clipboard()->setText(QString::fromStdString(commandLine(m_subject.settings())));
        break;
    }
}

void ChartToolsMenu::openMeasurements()
{
    // Made on first use and then reused, so it keeps its place. It is given the shortcut that
    // opens it, to close on the same key.
    if (!m_measurements)
        m_measurements = new MeasurementsWindow(m_subject, action(ChartTool::Measurements)->shortcut());
    m_measurements->open();
}

bool ChartToolsMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Only the chart is watched. Its last events come while the window is
    // being destroyed, so the window is not asked for it.
    auto &chart = *static_cast<QWidget *>(watched);
    if (event->type() == QEvent::ContextMenu) {
        auto *request = static_cast<QContextMenuEvent *>(event);
        // A request from the keyboard has no useful pointer position, so the menu opens at the
        // chart's centre.
        const bool fromKeyboard = request->reason() != QContextMenuEvent::Mouse;
        popUp(fromKeyboard ? chart.mapToGlobal(chart.rect().center()) : request->globalPos(), fromKeyboard);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        // Modifiers must match exactly: Ctrl+Shift+F10 opens nothing.
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            popUp(chart.mapToGlobal(chart.rect().center()), true);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ChartToolsMenu::popUp(QPoint at, bool fromKeyboard)
{
    // popup returns at once, unlike exec, so the entry can be made active while the menu is up.
    m_menu->popup(at);
    // From the keyboard the first entry is ready for Enter, as in the menu bar.
    if (fromKeyboard)
        m_menu->setActiveAction(m_menu->actions().constFirst());
}
