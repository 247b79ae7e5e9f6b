/*
 * Compares a form with what a run state should look like, for tests that step through the states.
 * The expected values come from enabledIn, and the actual ones from the form's run cycle, timer
 * and controls. Differences are gathered, not returned at the first one, so a single failure
 * message names all that were found.
 */
#pragma once

#include "mainwindow/qt/tform1.h"
#include "run/runcycle.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "mainwindow/qt/radiogroup.h"

inline QString runStateText(RunState state)
{
    const std::string_view name = runStateName(state);
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Empty when the window's run cycle is in the state and its controls show what
// the state enables, else what differs.
inline QString enabledStateMismatch(const TForm1 &form, RunState state)
{
    const EnabledControls expected = enabledIn(state);
    QStringList wrong;
    if (form.runCycle().state() != state)
        wrong << QStringLiteral("the run cycle is %1").arg(runStateText(form.runCycle().state()));
    // Adds a phrase such as "Timer1 is on" when the two values differ, and nothing when they
    // agree.
    auto check = [&](const char *what, bool actual, bool enabled) {
        if (actual != enabled)
            wrong << QStringLiteral("%1 is %2").arg(what, actual ? "on" : "off");
    };
    check("Timer1", form.controls().Timer1->isActive(), expected.timer);
    check("dlugosc", form.controls().dlugosc->isEnabled(), expected.inputs);
    check("tlumienie", form.controls().tlumienie->isEnabled(), expected.inputs);
    check("wychyl", form.controls().wychyl->isEnabled(), expected.inputs);
    check("opcje1", form.controls().opcje1->isEnabled(), expected.inputs);
    check("Start", form.controls().Start1->isEnabled(), expected.startAndClear);
    check("Wyczysc", form.controls().Wyczy1->isEnabled(), expected.startAndClear);
    check("Pauza", form.controls().Pauza1->isEnabled(), expected.pauseAndResume);
    check("Kontynuacja", form.controls().Kontynuacja1->isEnabled(), expected.pauseAndResume);
    // This entry and the three after it are expected to be on in whatever state is given, so they
    // do not depend on enabledIn.
    check("Koniec", form.controls().Koniec1->isEnabled(), true);
    check("Pomoc", form.controls().Pomoc1->menuAction()->isEnabled(), true);
    check("Opis programu", form.controls().Opisprogramu1->isEnabled(), true);
    check("O programie", form.controls().Oprogramie1->isEnabled(), true);
    if (wrong.isEmpty())
        return {};
    return QStringLiteral("%1: %2").arg(runStateText(state), wrong.join(QStringLiteral(", ")));
}
