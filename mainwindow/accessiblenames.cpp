/*
 * Sets the accessible names and descriptions of the form's controls, with the wording taken from
 * accessibletext. describeForScreenReaders covers the whole form; the three slider functions can
 * also be called alone. Their text is built from the slider's value and range at the moment of the
 * call, so it goes stale when the slider moves and must then be set again.
 */
#include "accessiblenames.h"

#include "accessibletext.h"
#include "captionbox.h"
#include "imageview.h"
#include "numbertext.h"
#include "radiogroup.h"
#include "tform1.h"

#include <QScrollBar>

namespace {

void describe(QWidget *widget, const accessibletext::Description &text)
{
    widget->setAccessibleName(QString::fromStdU16String(text.name));
    widget->setAccessibleDescription(QString::fromStdU16String(text.description));
}

// One condition is spread over two boxes: the relation box gets its full description, the
// subscript box a text derived from the same description.
void describeCondition(CaptionBox *relation, CaptionBox *subscript,
                       const accessibletext::Description &condition)
{
    describe(relation, condition);
    describe(subscript, accessibletext::conditionSubscript(condition));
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

// The text depends on ruch as well as on the slider, so a change of either calls for a new
// description.
void describeDampingSlider(QScrollBar &tlumienie, int ruch)
{
    describe(&tlumienie, accessibletext::dampingSlider(tlumienie.value(), ruch, tlumienie.minimum(),
                                                       tlumienie.maximum(), localeDecimalPoint()));
}

void describeForScreenReaders(TForm1 &form)
{
    describeLengthSlider(*form.dlugosc);
    describeAmplitudeSlider(*form.wychyl);
    describeDampingSlider(*form.tlumienie, form.settings().ruch);

    describe(form.opcje1, accessibletext::motionChoice());
    describeCondition(form.Memo3, form.Memo4, accessibletext::dampedCondition());
    describeCondition(form.Memo1, form.Memo2, accessibletext::creepingCondition());
    describe(form.wykres1, accessibletext::pendulumPicture());
    describe(form.wykres2, accessibletext::plotPicture());
}
