#pragma once

#include "mainwindow/qt/tform1.h"
#include "tests/e2e/xdisplay.h"

#include <QAction>
#include <QTimer>

// Starts a run that the test ticks itself, one tick per pass of the event loop
// as the timer would, until the run ends or `ticks` have passed.
inline void runTicked(TForm1 &form, int ticks = 1000)
{
    form.Start1Click();
    form.controls().Timer1->stop();
    for (int i = 0; i < ticks && form.controls().Pauza1->isEnabled(); ++i) {
        form.Timer1Timer();
        xdisplay::settle();
    }
}
