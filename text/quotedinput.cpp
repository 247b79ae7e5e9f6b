/*
 * Turns UTF-8 input into text that can be shown inside a message: it is decoded to UTF-16, then
 * control characters, line breaks and direction marks become visible escapes. quotedInput also
 * shortens long input and adds the catalogue's quotation marks.
 */
#include "text/quotedinput.h"

#include "text/catalogue.h"
#include "text/utf8text.h"

namespace {

bool shownAsEscape(char16_t c)
{
    const bool control = c < 0x20 || (c >= 0x7f && c < 0xa0);
    const bool lineBreak = c == 0x2028 || c == 0x2029;
    // These would reorder the text around them when displayed.
    const bool directionOverride = (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    return control || lineBreak || directionOverride;
}

void appendEscape(std::u16string &out, char16_t c)
{
    switch (c) {
    case u'\n':
        out += u"\\n";
        return;
    case u'\r':
        out += u"\\r";
        return;
    case u'\t':
        out += u"\\t";
        return;
    default:
        break;
    }
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    const int width = c < 0x80 ? 2 : 4;
    out += width == 2 ? u"\\x" : u"\\u";
    for (int shift = (width - 1) * 4; shift >= 0; shift -= 4)
        out += digits[(c >> shift) & 0xf];
}

std::u16string escaped(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (shownAsEscape(c))
            appendEscape(out, c);
        else
            out += c;
    }
    return out;
}

bool lowSurrogate(char16_t c)
{
    return c >= 0xdc00 && c < 0xe000;
}

} // namespace

std::u16string escapedInput(std::string_view utf8)
{
    return escaped(fromUtf8(utf8));
}

std::u16string quotedInput(std::string_view utf8)
{
    const std::u16string text = fromUtf8(utf8);
    // Code units up to the end of the last character kept; a pair of
    // surrogates is one character.
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < quotedInputLength; ++characters)
        end += end + 1 < text.size() && lowSurrogate(text[end + 1]) ? 2 : 1;
    // Cutting comes before escaping, so no escape is split, and the limit counts input characters,
    // not the longer escaped form.
    const std::u16string kept = escaped(std::u16string_view(text).substr(0, end));
    // The cut mark goes inside the quotation marks, and only when something was left out.
    return filledText(TextKey::QuotedInput, {end < text.size() ? filledText(TextKey::CutInput, {kept}) : kept});
}
