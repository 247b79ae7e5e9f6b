/*
 * Appends JSON piece by piece, with m_afterValue telling beforeValue whether a comma is due.
 * UTF-16 strings are joined into whole characters and go through quoted, which escapes or encodes
 * them as UTF-8; strings already in UTF-8 are copied except for the bytes that need escapes.
 * Callers keep begin and end paired and put a key before each member's value.
 */
#include "web/jsontext.h"

#include <charconv>

JsonText &JsonText::beginObject()
{
    beforeValue();
    m_text += '{';
    m_afterValue = false;
    return *this;
}

JsonText &JsonText::endObject()
{
    m_text += '}';
    m_afterValue = true;
    return *this;
}

JsonText &JsonText::beginArray()
{
    beforeValue();
    m_text += '[';
    m_afterValue = false;
    return *this;
}

JsonText &JsonText::endArray()
{
    m_text += ']';
    m_afterValue = true;
    return *this;
}

JsonText &JsonText::key(std::string_view name)
{
    // The name takes the comma due before the member; the flag is then cleared so that the value
    // follows the colon directly.
    value(name);
    m_text += ':';
    m_afterValue = false;
    return *this;
}

JsonText &JsonText::value(std::u16string_view text)
{
    beforeValue();
    m_text += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        const bool high = character >= 0xd800 && character < 0xdc00;
        const bool lowNext = i + 1 < text.size() && text[i + 1] >= 0xdc00 && text[i + 1] < 0xe000;
        // A pair gives one character, and ++i skips its second half: 0xd83d 0xde00 becomes 0x10000
        // + (0x3d << 10) + 0x200 = 0x1f600.
        if (high && lowNext)
            character = 0x10000 + ((character - 0xd800) << 10) + (text[++i] - 0xdc00);
        else if (character >= 0xd800 && character < 0xe000)
            character = 0xfffd;  // a lone surrogate has no UTF-8 form
        quoted(character);
    }
    m_text += '"';
    m_afterValue = true;
    return *this;
}

JsonText &JsonText::value(std::string_view utf8)
{
    beforeValue();
    m_text += '"';
    for (const char byte : utf8) {
        // Only ASCII bytes reach quoted here, so multi-byte sequences are not encoded a second
        // time.
        if (byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < 0x20)
            quoted(static_cast<unsigned char>(byte));
        else
            m_text += byte;
    }
    m_text += '"';
    m_afterValue = true;
    return *this;
}

JsonText &JsonText::value(int number)
{
    beforeValue();
    // Enough for the sign and ten digits of the lowest int.
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    m_text.append(digits, written.ptr);
    m_afterValue = true;
    return *this;
}

JsonText &JsonText::value(bool truth)
{
    beforeValue();
    m_text += truth ? "true" : "false";
    m_afterValue = true;
    return *this;
}

void JsonText::beforeValue()
{
    if (m_afterValue)
        m_text += ',';
}

// One character of a string's contents, escaped where JSON needs it.
void JsonText::quoted(char32_t character)
{
    const auto byte = [this](char32_t bits) { m_text += static_cast<char>(bits); };
    if (character == '"' || character == '\\') {
        m_text += '\\';
        byte(character);
    } else if (character < 0x20) {
        constexpr char hex[] = "0123456789abcdef";
        m_text += "\\u00";
        m_text += hex[character >> 4];
        m_text += hex[character & 0xf];
    } else if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        // Two bytes carry 5 and 6 bits: 0xe9 becomes 0xc3 0xa9.
        byte(0xc0 | character >> 6);
        byte(0x80 | (character & 0x3f));
    } else if (character < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: 0x20ac becomes 0xe2 0x82 0xac.
        byte(0xe0 | character >> 12);
        byte(0x80 | (character >> 6 & 0x3f));
        byte(0x80 | (character & 0x3f));
    } else {
        byte(0xf0 | character >> 18);
        byte(0x80 | (character >> 12 & 0x3f));
        byte(0x80 | (character >> 6 & 0x3f));
        byte(0x80 | (character & 0x3f));
    }
}
