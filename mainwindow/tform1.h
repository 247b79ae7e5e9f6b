#pragma once

#include "runcycle.h"

#include <QMainWindow>
#include <QPointer>

class CaptionBox;
class ImageView;
class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QTimer;
class RadioGroup;
class Tform2;
class Tform3;

// The main window: the settings, the pendulum picture, the chart and the run cycle.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Controls, named as in the layout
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

    MotionSettings settings() const;
    const RunCycle &runCycle() const { return m_runCycle; }

    // Event handlers
    void dlugoscChange();
    void wychylChange();
    void tlumienieChange();
    void opcje1Click();
    void Start1Click();
    void Wyczy1Click();
    void Pauza1Click();
    void Kontynuacja1Click();
    void Koniec1Click();
    void Opisprogramu1Click();
    void Oprogramie1Click();
    void Timer1Timer();

    // Pictures and end of run
    void rys_1();
    void rys_2();
    void rys_tlo();
    void koniec();

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    // The run cycle comes first: the image views show its canvases.
    RunCycle m_runCycle;

    void createControls(QWidget *area);
    void createCaptions(QWidget *area);
    void createMenu();
    // What the run cycle's state enables, applied to the controls and Timer1
    // when the state has changed.
    void applyRunState();
    void setInputsEnabled(bool enabled);
    // Where the keyboard goes when a run no longer keeps it on the window.
    QWidget *inputAfterRun() const;
    // beta / omega0 on Label4, its left edge at left, and in the slider's name.
    void showDamping(int left);
    void FormCreate();

    // The state whose enabled controls the window shows: all enabled, timer off.
    RunState shownRunState = RunState::StartUp;
    // The input that had the keyboard when a run took it away.
    QPointer<QWidget> inputBeforeRun;
};

// The one main window, while it exists.
extern TForm1 *Form1;
// The help windows, while they are open.
extern Tform2 *form2;
extern Tform3 *form3;
