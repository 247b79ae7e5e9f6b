/*
 * Moves the control of each setting in the table to its value, and triggers Start last, when the
 * controls already stand as asked.
 */
#include "mainwindow/qt/startupsetup.h"

#include "mainwindow/qt/radiogroup.h"

#include <QAction>
#include <QScrollBar>

void applyStartupSetup(const Form1Controls &ui, const Setup &setup)
{
    // Through the controls, as a user's hand would: their handlers do the rest.
    for (const SettingDescriptor &setting : settingTable) {
        QWidget *control = ui.widget(setting.control);
        const int value = setting.valueIn(setup.settings);
        if (auto *choice = qobject_cast<RadioGroup *>(control)) {
            // Items count from the setting's minimum: with minimum 1, value 3 is item 2.
            if (choice->itemIndex() != value - setting.minimum)
                choice->item(value - setting.minimum)->click();
        } else {
            qobject_cast<QScrollBar *>(control)->setValue(value);
        }
    }
    if (setup.start)
        ui.Start1->trigger();
}
