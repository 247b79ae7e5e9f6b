#include "mainwindow/qt/startupsetup.h"

#include "mainwindow/qt/tform1.h"

void applyStartupSetup(TForm1 &form, const Setup &setup)
{
    for (const SettingDescriptor &setting : settingTable)
        form.setSetting(setting, setting.valueIn(setup.settings));
    if (setup.start)
        form.Start1Click();
}
