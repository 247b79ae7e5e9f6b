#include "settings/settingtexts.h"

#include "settings/valuelabels.h"
#include "text/windowtext.h"

#include <string_view>

namespace settingtexts {

std::u16string length(const MotionSettings &settings, char16_t decimalPoint)
{
    return lengthLabel(settings.dlugosc, decimalPoint).text;
}

std::u16string amplitude(const MotionSettings &settings, char16_t decimalPoint)
{
    return amplitudeLabel(settings.wychyl, decimalPoint).text;
}

std::u16string damping(const MotionSettings &settings, char16_t decimalPoint)
{
    return dampingText(settings.tlumienie, settings.ruch, decimalPoint);
}

std::u16string motion(const MotionSettings &settings, char16_t)
{
    return std::u16string(windowtext::text(settings.ruch == 1 ? "opcje1_1" : "opcje1_0"));
}

namespace {

struct Named {
    std::u16string_view before, after;  // around the value
    std::u16string (*text)(const MotionSettings &, char16_t);
};

constexpr Named named[] = {
    {u"l = ", u" m", length},
    {u"θ₀ = ", u"°", amplitude},
    {u"β/ω₀ = ", u"", damping},
    {u"ruch ", u"", motion},
};

} // namespace

std::u16string changed(const MotionSettings &before, const MotionSettings &after, char16_t decimalPoint)
{
    std::u16string text;
    for (const Named &setting : named) {
        const std::u16string value = setting.text(after, decimalPoint);
        if (value == setting.text(before, decimalPoint))
            continue;
        if (!text.empty())
            text += u", ";
        text += setting.before;
        text += value;
        text += setting.after;
    }
    return text;
}

} // namespace settingtexts
