#include "settings/accessibletext.h"

#include "model/motionmodel.h"
#include "text/numberformat.h"

namespace accessibletext {

namespace {

std::u16string whole(int value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// "stopień" agreeing with a whole number, as Polish needs.
std::u16string degreesText(int value)
{
    if (value == 1)
        return u"1 stopień";
    const int units = value % 10;
    const bool few = units >= 2 && units <= 4 && value % 100 / 10 != 1;
    return whole(value) + (few ? u" stopnie" : u" stopni");
}

} // namespace

Description lengthSlider(int dlugosc, int minimum, int maximum, char16_t decimalPoint)
{
    return {u"Długość wahadła: " + numberText(dlugosc / 10.0, decimalPoint) + u" m",
            u"Suwak długości wahadła, od " + numberText(minimum / 10.0, decimalPoint) + u" do "
                + numberText(maximum / 10.0, decimalPoint) + u" m co "
                + numberText(0.1, decimalPoint) + u" m."};
}

Description amplitudeSlider(int wychyl, int minimum, int maximum)
{
    return {u"Amplituda: " + degreesText(wychyl),
            u"Suwak amplitudy, czyli początkowego wychylenia wahadła, od " + whole(minimum)
                + u" do " + degreesText(maximum) + u" co 1 stopień."};
}

Description dampingSlider(int tlumienie, int ruch, int minimum, int maximum, char16_t decimalPoint)
{
    return {u"Tłumienie, beta do omega zero: "
                + numberText(dampingRatio(tlumienie, ruch), decimalPoint),
            u"Suwak tłumienia ruchu "
                + std::u16string(ruch == 1 ? u"pełzającego (aperiodycznego)" : u"drgającego tłumionego")
                + u": stosunek współczynnika tłumienia beta do częstości drgań własnych omega zero, od "
                + numberText(dampingRatio(minimum, ruch), decimalPoint) + u" do "
                + numberText(dampingRatio(maximum, ruch), decimalPoint) + u"."};
}

Description motionChoice()
{
    return {u"Rodzaj ruchu",
            u"Ruch drgający tłumiony, gdy beta jest mniejsze od omega zero, albo pełzający "
            u"(aperiodyczny), gdy beta jest większe od omega zero."};
}

Description dampedCondition()
{
    return {u"beta mniejsze od omega zero",
            u"Warunek ruchu drgającego tłumionego: współczynnik tłumienia beta jest mniejszy od "
            u"częstości drgań własnych omega zero."};
}

Description creepingCondition()
{
    return {u"beta większe od omega zero",
            u"Warunek ruchu pełzającego (aperiodycznego): współczynnik tłumienia beta jest większy "
            u"od częstości drgań własnych omega zero."};
}

Description conditionSubscript(const Description &condition)
{
    return {u"zero, indeks dolny omega", u"Dolny indeks w zapisie: " + condition.name + u"."};
}

Description pendulumPicture()
{
    return {u"Rysunek wahadła",
            u"Wahadło odchylone od pionu o kąt theta, ze strzałkami ciężaru Q i siły naciągu nici N."};
}

Description plotPicture()
{
    return {u"Wykres wychylenia w czasie",
            u"Kąt wychylenia theta w stopniach, od minus 30 do 30, w zależności od czasu t w "
            u"sekundach, od 0 do 10. Pierwszy przebieg jest czerwony, drugi niebieski."};
}

std::vector<ControlDescription> fixedDescriptions()
{
    const Description damped = dampedCondition();
    const Description creeping = creepingCondition();
    return {
        {"opcje1", motionChoice()},
        {"Memo3", damped},
        {"Memo4", conditionSubscript(damped)},
        {"Memo1", creeping},
        {"Memo2", conditionSubscript(creeping)},
        {"wykres1", pendulumPicture()},
        {"wykres2", plotPicture()},
    };
}

} // namespace accessibletext
