#include "jsontext.h"

#include <charconv>

JsonText &JsonText::beginObject()
{
    beforeValue();
    m_text += u'{';
    m_afterValue = false;
    return *this;
}

JsonText &JsonText::endObject()
{
    m_text += u'}';
    m_afterValue = true;
    return *this;
}

JsonText &JsonText::beginArray()
{
    beforeValue();
    m_text += u'[';
    m_afterValue = false;
    return *this;
}

JsonText &JsonText::endArray()
{
    m_text += u']';
    m_afterValue = true;
    return *this;
}

JsonText &JsonText::key(std::string_view name)
{
    beforeValue();
    m_text += u'"';
    ascii(name);
    m_text += u"\":";
    m_afterValue = false;
    return *this;
}

JsonText &JsonText::value(std::u16string_view text)
{
    beforeValue();
    m_text += u'"';
    for (const char16_t c : text) {
        if (c == u'"' || c == u'\\') {
            m_text += u'\\';
            m_text += c;
        } else if (c < 0x20) {
            // Control characters as \u00XX, the only form JSON takes for all.
            constexpr char16_t hex[] = u"0123456789abcdef";
            m_text += u"\\u00";
            m_text += hex[c >> 4];
            m_text += hex[c & 0xf];
        } else {
            m_text += c;
        }
    }
    m_text += u'"';
    m_afterValue = true;
    return *this;
}

JsonText &JsonText::value(int number)
{
    beforeValue();
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    ascii(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
    m_afterValue = true;
    return *this;
}

JsonText &JsonText::value(bool truth)
{
    beforeValue();
    ascii(truth ? "true" : "false");
    m_afterValue = true;
    return *this;
}

void JsonText::beforeValue()
{
    if (m_afterValue)
        m_text += u',';
}

void JsonText::ascii(std::string_view plain)
{
    m_text.append(plain.begin(), plain.end());
}
