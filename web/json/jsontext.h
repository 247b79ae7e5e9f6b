#pragma once

#include <string>
#include <string_view>

// A JSON text written value by value, in UTF-8, for the page to parse at
// once: one answer to a call instead of an object built field by field
// across the boundary.
class JsonText {
public:
    JsonText &beginObject();
    JsonText &endObject();
    JsonText &beginArray();
    JsonText &endArray();
    // The name of the object's next member.
    JsonText &key(std::string_view name);

    JsonText &value(std::u16string_view text);
    JsonText &value(std::string_view utf8);
    JsonText &value(int number);
    JsonText &value(bool truth);
    // Not truth values: a string literal would convert to one.
    JsonText &value(const char16_t *) = delete;
    JsonText &value(const char *) = delete;

    // A member and its value.
    template <typename Value>
    JsonText &field(std::string_view name, const Value &shown)
    {
        return key(name).value(shown);
    }

    const std::string &text() const { return m_text; }

private:
    void beforeValue();
    void quoted(unsigned char byte);

    std::string m_text;
    bool m_afterValue = false;
};
