/*
 * Looks texts up by key in the Polish catalogue and fills their numbered places; the key overload
 * of filledText only fetches the pattern for the other.
 */
#include "text/catalogue.h"

#include <array>

std::span<const Catalogue *const> catalogues()
{
    static const std::array all{&polishCatalogue()};
    return all;
}

const Catalogue &catalogue()
{
    return polishCatalogue();
}

std::u16string_view text(TextKey key)
{
    return catalogue().texts[std::size_t(key)];
}

std::u16string filledText(TextKey key, std::initializer_list<std::u16string_view> arguments)
{
    return filledText(text(key), arguments);
}

std::u16string filledText(std::u16string_view pattern, std::initializer_list<std::u16string_view> arguments)
{
    std::u16string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : u'\0';
        // A "%" without a matching argument stays as written. Only one digit is read, so "%12" is
        // argument 1 followed by "2", and inserted text is not searched for places again.
        if (pattern[i] == u'%' && next >= u'1' && next <= u'9' && std::size_t(next - u'1') < arguments.size()) {
            filled += arguments.begin()[next - u'1'];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}
