#include "accessiblenames.h"

#include "captionbox.h"
#include "imageview.h"
#include "motionmodel.h"
#include "numbertext.h"
#include "radiogroup.h"
#include "tform1.h"

#include <QScrollBar>

namespace {

// "stopień" agreeing with a whole number, as Polish needs.
QString degreesText(int value)
{
    if (value == 1)
        return QStringLiteral("1 stopień");
    const int units = value % 10;
    const bool few = units >= 2 && units <= 4 && value % 100 / 10 != 1;
    return QString::number(value) + (few ? QStringLiteral(" stopnie") : QStringLiteral(" stopni"));
}

void describe(QWidget *widget, const QString &name, const QString &description)
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// Greek letters are spelled out: a speech synthesiser reads the Symbol-face
// captions as the plain letters b and w.
void describeCondition(CaptionBox *relation, CaptionBox *subscript, const QString &name,
                       const QString &description)
{
    describe(relation, name, description);
    describe(subscript, QStringLiteral("zero, indeks dolny omega"),
             QStringLiteral("Dolny indeks w zapisie: %1.").arg(name));
}

} // namespace

void describeLengthSlider(QScrollBar &dlugosc, double metres)
{
    describe(&dlugosc, QStringLiteral("Długość wahadła: %1 m").arg(numberText(metres)),
             QStringLiteral("Suwak długości wahadła, od %1 do %2 m co %3 m.")
                 .arg(numberText(dlugosc.minimum() / 10.0), numberText(dlugosc.maximum() / 10.0),
                      numberText(0.1)));
}

void describeAmplitudeSlider(QScrollBar &wychyl, int degrees)
{
    describe(&wychyl, QStringLiteral("Amplituda: %1").arg(degreesText(degrees)),
             QStringLiteral("Suwak amplitudy, czyli początkowego wychylenia wahadła, "
                            "od %1 do %2 co 1 stopień.")
                 .arg(wychyl.minimum())
                 .arg(degreesText(wychyl.maximum())));
}

void describeDampingSlider(QScrollBar &tlumienie, double ratio, int ruch)
{
    describe(&tlumienie, QStringLiteral("Tłumienie, beta do omega zero: %1").arg(numberText(ratio)),
             QStringLiteral("Suwak tłumienia ruchu %1: stosunek współczynnika tłumienia beta "
                            "do częstości drgań własnych omega zero, od %2 do %3.")
                 .arg(ruch == 1 ? QStringLiteral("pełzającego (aperiodycznego)")
                                : QStringLiteral("drgającego tłumionego"),
                      numberText(dampingRatio(tlumienie.minimum(), ruch)),
                      numberText(dampingRatio(tlumienie.maximum(), ruch))));
}

void describeForScreenReaders(TForm1 &form)
{
    const MotionSettings now = form.settings();
    describeLengthSlider(*form.dlugosc, now.dlugosc / 10.0);
    describeAmplitudeSlider(*form.wychyl, now.wychyl);
    describeDampingSlider(*form.tlumienie, dampingRatio(now.tlumienie, now.ruch), now.ruch);

    describe(form.opcje1, QStringLiteral("Rodzaj ruchu"),
             QStringLiteral("Ruch drgający tłumiony, gdy beta jest mniejsze od omega zero, "
                            "albo pełzający (aperiodyczny), gdy beta jest większe od omega zero."));
    describeCondition(form.Memo3, form.Memo4, QStringLiteral("beta mniejsze od omega zero"),
                      QStringLiteral("Warunek ruchu drgającego tłumionego: współczynnik tłumienia "
                                     "beta jest mniejszy od częstości drgań własnych omega zero."));
    describeCondition(form.Memo1, form.Memo2, QStringLiteral("beta większe od omega zero"),
                      QStringLiteral("Warunek ruchu pełzającego (aperiodycznego): współczynnik "
                                     "tłumienia beta jest większy od częstości drgań własnych "
                                     "omega zero."));
    describe(form.wykres1, QStringLiteral("Rysunek wahadła"),
             QStringLiteral("Wahadło odchylone od pionu o kąt theta, ze strzałkami ciężaru Q "
                            "i siły naciągu nici N."));
    describe(form.wykres2, QStringLiteral("Wykres wychylenia w czasie"),
             QStringLiteral("Kąt wychylenia theta w stopniach, od minus 30 do 30, w zależności "
                            "od czasu t w sekundach, od 0 do 10. Pierwszy przebieg jest "
                            "czerwony, drugi niebieski."));
}
