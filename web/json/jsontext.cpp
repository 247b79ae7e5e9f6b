/*
 * Builds a JSON text by appending to one string, with m_afterValue deciding where commas go.
 * Values and opening brackets call beforeValue first, closing brackets don't, so nothing follows
 * the last element. Nesting isn't checked: callers must pair begin with end and give a key before
 * each member's value.
 */
#include "web/json/jsontext.h"

#include "text/utf8text.h"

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
    // Written as a string value, the name gets its comma and escapes; clearing the flag afterwards
    // keeps a comma from following the colon.
    value(name);
    m_text += ':';
    m_afterValue = false;
    return *this;
}

JsonText &JsonText::value(std::u16string_view text)
{
    return value(std::string_view(toUtf8(text)));
}

JsonText &JsonText::value(std::string_view utf8)
{
    beforeValue();
    m_text += '"';
    for (const char byte : utf8) {
        // Without the cast, a signed char would put UTF-8 bytes from 0x80 up below 0x20 and escape
        // them.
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
    // The longest int, -2147483648, takes 11 characters, so to_chars has room.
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

// A byte of a string's contents, escaped where JSON needs it.
void JsonText::quoted(unsigned char byte)
{
    if (byte == '"' || byte == '\\') {
        m_text += '\\';
        m_text += static_cast<char>(byte);
        return;
    }
    constexpr char hex[] = "0123456789abcdef";
    m_text += "\\u00";
    m_text += hex[byte >> 4];
    m_text += hex[byte & 0xf];
}
