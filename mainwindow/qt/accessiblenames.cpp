#include "mainwindow/qt/accessiblenames.h"

#include "mainwindow/qt/numbertext.h"
#include "mainwindow/qt/tform1.h"
#include "settings/accessibletext.h"
#include "text/qt/toqstring.h"

#include <QScrollBar>

namespace {

void describe(QWidget *widget, const accessibletext::Description &text)
{
    widget->setAccessibleName(QString::fromStdU16String(text.name));
    widget->setAccessibleDescription(QString::fromStdU16String(text.description));
}

} // namespace

void describeLengthSlider(QScrollBar &dlugosc)
{
    describe(&dlugosc, accessibletext::lengthSlider(dlugosc.value(), dlugosc.minimum(),
                                                    dlugosc.maximum(), localeDecimalPoint()));
}

void describeAmplitudeSlider(QScrollBar &wychyl)
{
    describe(&wychyl, accessibletext::amplitudeSlider(wychyl.value(), wychyl.minimum(), wychyl.maximum()));
}

void describeDampingSlider(QScrollBar &tlumienie, int ruch)
{
    describe(&tlumienie, accessibletext::dampingSlider(tlumienie.value(), ruch, tlumienie.minimum(),
                                                       tlumienie.maximum(), localeDecimalPoint()));
}

void describeForScreenReaders(TForm1 &form)
{
    const TForm1::Controls &ui = form.controls();
    describeLengthSlider(*ui.dlugosc);
    describeAmplitudeSlider(*ui.wychyl);
    describeDampingSlider(*ui.tlumienie, form.settings().ruch);
    for (const accessibletext::ControlDescription &fixed : accessibletext::fixedDescriptions())
        describe(form.findChild<QWidget *>(toQString(fixed.control)), fixed.description);
}
