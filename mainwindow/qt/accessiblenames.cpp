#include "mainwindow/qt/accessiblenames.h"

#include "mainwindow/qt/numbertext.h"
#include "mainwindow/qt/radiogroup.h"
#include "settings/accessibletext.h"

#include <QScrollBar>

#include <algorithm>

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

void describeForScreenReaders(const Form1Controls &controls)
{
    describeLengthSlider(*controls.dlugosc);
    describeAmplitudeSlider(*controls.wychyl);
    describeDampingSlider(*controls.tlumienie, controls.opcje1->itemIndex());
    const auto named = controls.named();
    for (const accessibletext::ControlDescription &fixed : accessibletext::fixedDescriptions()) {
        const auto control = std::find_if(named.begin(), named.end(),
                                          [&](const auto &entry) { return entry.first == fixed.control; });
        describe(qobject_cast<QWidget *>(control->second), fixed.description);
    }
}
