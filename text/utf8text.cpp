/*
 * Converts text between UTF-16 and UTF-8 one code point at a time. Both public functions loop over
 * their input, decode a code point, put U+FFFD in place of what cannot be decoded, and pass it to
 * the append overload for the output's encoding. The overloads do not check what they are given,
 * so the validity tests belong in the loops.
 */
#include "text/utf8text.h"

namespace {

constexpr char32_t replacement = 0xfffd;

void append(std::string &out, char32_t c)
{
    const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xc0 | c >> 6);
        byte(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        byte(0xe0 | c >> 12);
        byte(0x80 | (c >> 6 & 0x3f));
        byte(0x80 | (c & 0x3f));
    } else {
        byte(0xf0 | c >> 18);
        byte(0x80 | (c >> 12 & 0x3f));
        byte(0x80 | (c >> 6 & 0x3f));
        byte(0x80 | (c & 0x3f));
    }
}

void append(std::u16string &out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits give 0xD83D and its lower ten 0xDE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xd800 + (c >> 10));
    out += static_cast<char16_t>(0xdc00 + (c & 0x3ff));
}

} // namespace

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = c >= 0xd800 && c < 0xdc00;
        const bool lowNext = i + 1 < text.size() && text[i + 1] >= 0xdc00 && text[i + 1] < 0xe000;
        // Only a high unit directly followed by a low one is a pair; the low one is then consumed
        // here as well.
        if (high && lowNext)
            c = 0x10000 + ((c - 0xd800) << 10) + (text[++i] - 0xdc00);
        else if (c >= 0xd800 && c < 0xe000)
            c = replacement;
        append(out, c);
    }
    return out;
}

std::u16string fromUtf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // 0xC0, 0xC1 and 0xF5 upwards could start only overlong or too large sequences. Like a
        // stray continuation byte they get length 0, so one byte is taken and U+FFFD written.
        const int length = lead < 0x80 ? 1 : lead >= 0xc2 && lead < 0xe0 ? 2 : lead >= 0xe0 && lead < 0xf0 ? 3
                                                              : lead >= 0xf0 && lead < 0xf5 ? 4
                                                                                            : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        // A broken sequence becomes one U+FFFD for its lead and the continuation bytes that came.
        std::size_t taken = 1;
        while (length > 0 && taken < static_cast<std::size_t>(length) && i + taken < text.size()
               && (static_cast<unsigned char>(text[i + taken]) & 0xc0) == 0x80) {
            c = c << 6 | (static_cast<unsigned char>(text[i + taken]) & 0x3f);
            ++taken;
        }
        // Indexed by length. 0xE0 0x80 0x80 decodes to 0, below the 0x800 that three bytes must
        // reach, and is refused as overlong.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool valid = length > 0 && taken == static_cast<std::size_t>(length) && c >= smallest[length]
                           && c < 0x110000 && (c < 0xd800 || c >= 0xe000);
        append(out, valid ? c : replacement);
        i += taken;
    }
    return out;
}
