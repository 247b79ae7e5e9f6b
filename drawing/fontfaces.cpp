#include "drawing/fontfaces.h"

#include <algorithm>

std::span<const FaceFamily> faceFamilies()
{
    // "Symbol" texts are shown in Unicode Greek (symbolToUnicode), in a serif face.
    static constexpr FaceFamily families[] = {
        {u"Arial", u"Liberation Sans", u"Arimo", u"sans-serif"},
        {u"MS Sans Serif", u"Liberation Sans", u"Arimo", u"sans-serif"},
        {u"MS Shell Dlg 2", u"Liberation Sans", u"Arimo", u"sans-serif"},
        {u"Times New Roman", u"Liberation Serif", u"Tinos", u"serif"},
        {u"Symbol", u"Liberation Serif", u"Tinos", u"serif"},
        {u"Verdana", u"DejaVu Sans", u"", u"sans-serif"},
    };
    return families;
}

std::u16string substituteFace(std::u16string_view face)
{
    for (const FaceFamily &family : faceFamilies()) {
        // The match is exact, unlike in isSymbolFace: "symbol" counts as the Symbol face there,
        // but here it finds no entry and comes back unchanged.
        if (family.face == face)
            return std::u16string(family.freeFace);
    }
    return std::u16string(face);
}

bool isSymbolFace(std::u16string_view face)
{
    constexpr std::u16string_view symbol = u"symbol";
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
    // Giving both ends makes the lengths count too, so "Symbol2" and an empty face give false.
    return std::equal(face.begin(), face.end(), symbol.begin(), symbol.end(),
                      [&](char16_t a, char16_t b) { return lower(a) == b; });
}

std::u16string symbolToUnicode(std::u16string_view text)
{
    std::u16string shown;
    shown.reserve(text.size());
    for (const char16_t c : text) {
        switch (c) {
        case u'b': shown += u'\u03B2'; break;  // beta
        case u'w': shown += u'\u03C9'; break;  // omega
        case u'q': shown += u'\u03B8'; break;  // theta
        case u'@': shown += u'\u2245'; break;  // approximately equal
        case u'-': shown += u'\u2212'; break;  // minus sign
        default: shown += c; break;
        }
    }
    return shown;
}

std::u16string displayText(std::u16string_view face, std::u16string_view text)
{
    return isSymbolFace(face) ? symbolToUnicode(text) : std::u16string(text);
}
