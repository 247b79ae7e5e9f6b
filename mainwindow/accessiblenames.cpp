#include "accessiblenames.h"

#include "captionbox.h"
#include "imageview.h"
#include "numbertext.h"
#include "radiogroup.h"
#include "tform1.h"

#include <QLabel>
#include <QScrollBar>

namespace {

// "stopień" agreeing with a whole number, as Polish needs.
QString degrees(int value)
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

// Keeps the sliders' names in step with the value labels the form updates,
// and the damping slider's description with the kind of motion.
class SliderTexts : public QObject {
    Q_OBJECT
public:
    explicit SliderTexts(TForm1 &form)
        : QObject(&form), m_form(form)
    {
        connect(form.dlugosc, &QScrollBar::valueChanged, this, &SliderTexts::describeLength);
        connect(form.wychyl, &QScrollBar::valueChanged, this, &SliderTexts::describeAmplitude);
        connect(form.tlumienie, &QScrollBar::valueChanged, this, &SliderTexts::describeDamping);
        connect(form.opcje1, &RadioGroup::clicked, this, &SliderTexts::describeDamping);
        describeLength();
        describeAmplitude();
        describeDamping();
    }

private:
    void describeLength()
    {
        const QScrollBar *slider = m_form.dlugosc;
        describe(m_form.dlugosc, QStringLiteral("Długość wahadła: %1 m").arg(m_form.lwah->text()),
                 QStringLiteral("Suwak długości wahadła, od %1 do %2 m co %3 m.")
                     .arg(numberText(slider->minimum() / 10.0), numberText(slider->maximum() / 10.0),
                          numberText(0.1)));
    }

    void describeAmplitude()
    {
        const QScrollBar *slider = m_form.wychyl;
        describe(m_form.wychyl, QStringLiteral("Amplituda: %1").arg(degrees(slider->value())),
                 QStringLiteral("Suwak amplitudy, czyli początkowego wychylenia wahadła, "
                                "od %1 do %2 co 1 stopień.")
                     .arg(slider->minimum())
                     .arg(degrees(slider->maximum())));
    }

    // beta / omega0 has no unit; its range depends on the kind of motion.
    void describeDamping()
    {
        const bool creeping = m_form.opcje1->itemIndex() == 1;
        describe(m_form.tlumienie,
                 QStringLiteral("Tłumienie, beta do omega zero: %1").arg(m_form.Label4->text()),
                 QStringLiteral("Suwak tłumienia ruchu %1: stosunek współczynnika tłumienia beta "
                                "do częstości drgań własnych omega zero, od %2.")
                     .arg(creeping ? QStringLiteral("pełzającego (aperiodycznego)")
                                   : QStringLiteral("drgającego tłumionego"),
                          creeping ? QStringLiteral("2 do 5") : QStringLiteral("0 do 1")));
    }

    TForm1 &m_form;
};

} // namespace

void describeForScreenReaders(TForm1 &form)
{
    new SliderTexts(form);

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

#include "accessiblenames.moc"
