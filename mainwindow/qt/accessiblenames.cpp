/*
 * Puts names and descriptions on widgets for screen readers. describeForScreenReaders goes through
 * the table of fixed descriptions and finds the widget for each entry.
 */
#include "mainwindow/qt/accessiblenames.h"

#include "mainwindow/qt/form1controls.h"
#include "settings/accessibletext.h"

#include <QWidget>

void describeControl(QWidget &control, const accessibletext::Description &text)
{
    control.setAccessibleName(QString::fromStdU16String(text.name));
    control.setAccessibleDescription(QString::fromStdU16String(text.description));
}

void describeForScreenReaders(const Form1Controls &controls)
{
    // The widget is dereferenced unchecked: every control in the table must have one.
    for (const accessibletext::ControlDescription &fixed : accessibletext::fixedDescriptions())
        describeControl(*controls.widget(fixed.control), fixed.description);
}
