#pragma once

#include "mainwindow/qt/chartsubject.h"
#include "mainwindow/qt/form1controls.h"
#include "run/runcycle.h"
#include "settings/settingtable.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class ChartToolsMenu;

// The main window: the settings, the pendulum picture, the chart and the run cycle.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // The window alone sets its controls up and changes them; the tests and
    // benchmarks read them through controls() to act as a user would.
    using Controls = Form1Controls;
    const Controls &controls() const { return ui; }

    MotionSettings settings() const;
    const RunCycle &runCycle() const { return m_runCycle; }
    // The chart's context menu and the teacher's tools behind it.
    ChartToolsMenu &chartTools() const { return *m_chartTools; }

    // Event handlers
    void opcje1Click();
    void Start1Click();
    void Wyczy1Click();
    void Pauza1Click();
    void Kontynuacja1Click();
    void Koniec1Click();
    void Opisprogramu1Click();
    void Oprogramie1Click();
    void Timer1Timer();

    // The pendulum at the current time with the controls' settings; the empty chart.
    void rys_1();
    void rys_tlo();

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    // The run cycle comes first: the image views show its canvases.
    RunCycle m_runCycle;
    Controls ui{};
    ChartChanges m_chartChanges;
    // Each setting's control and value label (none for a choice), by its row in the setting table.
    std::array<QWidget *, settingCount> m_settingControls{};
    std::array<QLabel *, settingCount> m_valueLabels{};
    ChartToolsMenu *m_chartTools = nullptr;

    void createControls(QWidget *area);
    void nameSettingControls(QWidget *area);
    void createCaptions(QWidget *area);
    void createMenu();
    // Names every control and puts it at its place in the layout.
    void placeControls();
    // What the run cycle's state enables, applied to the controls and Timer1
    // when the state has changed.
    void applyRunState();
    void setInputsEnabled(bool enabled);
    QWidget *firstInput() const;
    // Where the keyboard goes when a run no longer keeps it on the window.
    QWidget *inputAfterRun() const;
    // The value labels, the pendulum and the sliders' descriptions after a change of a setting.
    void settingChanged(const SettingDescriptor &changed);
    void describeSettings();
    void FormCreate();

    // The state whose enabled controls the window shows: all enabled, timer off.
    RunState shownRunState = RunState::StartUp;
    // The input that had the keyboard when a run took it away.
    QPointer<QWidget> inputBeforeRun;
};
