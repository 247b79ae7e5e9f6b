#include "mainwindow/qt/startupsetup.h"

#include "mainwindow/qt/radiogroup.h"

#include <QAction>
#include <QScrollBar>

void applyStartupSetup(const Form1Controls &ui, const Setup &setup)
{
    ui.dlugosc->setValue(setup.settings.dlugosc);
    ui.wychyl->setValue(setup.settings.wychyl);
    ui.tlumienie->setValue(setup.settings.tlumienie);
    if (ui.opcje1->itemIndex() != setup.settings.ruch)
        ui.opcje1->item(setup.settings.ruch)->click();
    if (setup.start)
        ui.Start1->trigger();
}
