#include "mainwindow/qt/accessiblenames.h"

#include "mainwindow/qt/tform1.h"
#include "settings/accessibletext.h"
#include "text/qt/toqstring.h"

#include <QWidget>

void describeControl(QWidget &control, const accessibletext::Description &text)
{
    control.setAccessibleName(QString::fromStdU16String(text.name));
    control.setAccessibleDescription(QString::fromStdU16String(text.description));
}

void describeForScreenReaders(TForm1 &form)
{
    for (const accessibletext::ControlDescription &fixed : accessibletext::fixedDescriptions())
        describeControl(*form.findChild<QWidget *>(toQString(fixed.control)), fixed.description);
}
