#include "drawing/fontfaces.h"

#include <algorithm>

std::u16string substituteFace(std::u16string_view face)
{
    if (face == u"Arial" || face == u"MS Sans Serif" || face == u"MS Shell Dlg 2")
        return u"Liberation Sans";
    if (face == u"Times New Roman" || face == u"Symbol")
        return u"Liberation Serif";
    if (face == u"Verdana")
        return u"DejaVu Sans";
    return std::u16string(face);
}

bool isSymbolFace(std::u16string_view face)
{
    constexpr std::u16string_view symbol = u"symbol";
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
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
