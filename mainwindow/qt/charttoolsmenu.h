#pragma once

#include "mainwindow/qt/chartfiles.h"
#include "mainwindow/qt/chartsubject.h"
#include "tools/charttools.h"

#include <QObject>
#include <QPointer>

class MeasurementsWindow;
class QAction;
class QMenu;

// The chart's context menu: the teacher's tools on the chart, opened by a
// right click, or by Shift+F10 or the Menu key while the chart has the
// keyboard. Each entry's shortcut works anywhere in the main window; the menu
// bar stays as it is.
class ChartToolsMenu : public QObject {
    Q_OBJECT
public:
    explicit ChartToolsMenu(const ChartSubject &subject);

    QAction *action(ChartTool tool) const;
    QMenu &menu() const { return *m_menu; }
    ChartFiles &files() { return m_files; }
    // The "Pomiary" window, once opened.
    MeasurementsWindow *measurementsWindow() const;

    void run(ChartTool tool);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void popUp(QPoint at, bool fromKeyboard);
    void openMeasurements();

    ChartSubject m_subject;
    QMenu *m_menu;
    ChartFiles m_files;
    QPointer<MeasurementsWindow> m_measurements;
};
