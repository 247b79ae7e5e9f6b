#pragma once

#include "tform1.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "radiogroup.h"

// The states of the run cycle, with what each one enables.
// FreeRun is the start-up state with the timer switched on by "Kontynuacja".
enum class RunState { StartUp, FreeRun, Running, Paused, Ended };

inline const char *runStateName(RunState state)
{
    switch (state) {
    case RunState::StartUp: return "start-up";
    case RunState::FreeRun: return "start-up, timer on";
    case RunState::Running: return "running";
    case RunState::Paused: return "paused";
    case RunState::Ended: return "ended";
    }
    return "?";
}

// Empty when the window's enabled states match the state's row, else what differs.
inline QString enabledStateMismatch(const TForm1 &form, RunState state)
{
    const bool timer = state == RunState::Running || state == RunState::FreeRun;
    const bool inputs = state == RunState::StartUp || state == RunState::FreeRun
        || state == RunState::Ended;
    const bool pauseAndResume = state != RunState::Ended;
    QStringList wrong;
    auto check = [&](const char *what, bool actual, bool expected) {
        if (actual != expected)
            wrong << QStringLiteral("%1 is %2").arg(what, actual ? "on" : "off");
    };
    check("Timer1", form.Timer1->isActive(), timer);
    check("dlugosc", form.dlugosc->isEnabled(), inputs);
    check("tlumienie", form.tlumienie->isEnabled(), inputs);
    check("wychyl", form.wychyl->isEnabled(), inputs);
    check("opcje1", form.opcje1->isEnabled(), inputs);
    check("Start", form.Start1->isEnabled(), inputs);
    check("Wyczysc", form.Wyczy1->isEnabled(), inputs);
    check("Pauza", form.Pauza1->isEnabled(), pauseAndResume);
    check("Kontynuacja", form.Kontynuacja1->isEnabled(), pauseAndResume);
    check("Koniec", form.Koniec1->isEnabled(), true);
    check("Pomoc", form.Pomoc1->menuAction()->isEnabled(), true);
    check("Opis programu", form.Opisprogramu1->isEnabled(), true);
    check("O programie", form.Oprogramie1->isEnabled(), true);
    if (wrong.isEmpty())
        return {};
    return QStringLiteral("%1: %2").arg(runStateName(state), wrong.join(QStringLiteral(", ")));
}
