#pragma once

#include "run/runcycle.h"
#include "settings/settingtable.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class CaptionBox;
class ChartToolsMenu;
class ImageView;
class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QTimer;
class RadioGroup;

// The main window: the settings, the pendulum picture, the chart and the run cycle.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // The controls, named as in the layout. Each also carries its name as its
    // object name. The window alone sets them up and changes them; the tests
    // and benchmarks read them through controls() to act as a user would.
    struct Controls {
        RadioGroup *opcje1;
        CaptionBox *Memo1, *Memo2, *Memo3, *Memo4;
        QLabel *Label1, *Label2, *Label3, *Label4, *Label6, *Label7, *Label8;
        QLabel *lwah, *theta, *beta;
        QScrollBar *dlugosc, *wychyl, *tlumienie;
        ImageView *wykres1, *wykres2;
        QTimer *Timer1;

        QAction *Start1, *Wyczy1, *Pauza1, *Kontynuacja1, *Koniec1;
        QMenu *Pomoc1;
        QAction *Opisprogramu1, *Oprogramie1;
    };
    const Controls &controls() const { return ui; }

    MotionSettings settings() const;
    // Sets a setting's control as a user would: its value label, the
    // pendulum and what screen readers say follow.
    void setSetting(const SettingDescriptor &setting, int value);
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

signals:
    // The chart may show other traces: a tick, a start, a clear.
    void chartChanged();

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    // The run cycle comes first: the image views show its canvases.
    RunCycle m_runCycle;
    Controls ui{};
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
