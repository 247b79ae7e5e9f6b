#include "settings/valuelabels.h"

#include "model/motionmodel.h"
#include "text/numberformat.h"

ValueLabel lengthLabel(int dlugosc, char16_t decimalPoint)
{
    return {(dlugosc - 5) * 10 + 408, numberText(dlugosc / 10.0, decimalPoint)};
}

ValueLabel amplitudeLabel(int wychyl, char16_t decimalPoint)
{
    return {(wychyl - 15) * 10 + 408, numberText(wychyl, decimalPoint)};
}

int dampingLabelLeft(int tlumienie)
{
    return tlumienie + 424;
}

std::u16string dampingText(int tlumienie, int ruch, char16_t decimalPoint)
{
    return numberText(dampingRatio(tlumienie, ruch), decimalPoint);
}

ValueLabel dampingLabel(DampingChange change, int tlumienie, int ruch, int shownLeft, char16_t decimalPoint)
{
    const int left = change == DampingChange::Slider ? dampingLabelLeft(tlumienie) : shownLeft;
    return {left, dampingText(tlumienie, ruch, decimalPoint)};
}
