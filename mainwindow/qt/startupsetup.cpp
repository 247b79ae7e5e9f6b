#include "mainwindow/qt/startupsetup.h"

#include "mainwindow/qt/radiogroup.h"
#include "mainwindow/qt/tform1.h"

#include <QScrollBar>

void applyStartupSetup(TForm1 &form, const Setup &setup)
{
    const TForm1::Controls &ui = form.controls();
    ui.dlugosc->setValue(setup.settings.dlugosc);
    ui.wychyl->setValue(setup.settings.wychyl);
    ui.tlumienie->setValue(setup.settings.tlumienie);
    if (ui.opcje1->itemIndex() != setup.settings.ruch) {
        ui.opcje1->setItemIndex(setup.settings.ruch);
        form.opcje1Click();
    }
    if (setup.start)
        form.Start1Click();
}
