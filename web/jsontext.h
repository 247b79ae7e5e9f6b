#pragma once

#include <string>
#include <string_view>

// A JSON text written value by value, in UTF-16 as the page's strings are,
// for the page to parse at once: one answer to a call instead of an object
// built field by field across the boundary.
class JsonText {
public:
    JsonText &beginObject();
    JsonText &endObject();
    JsonText &beginArray();
    JsonText &endArray();
    // The name of the object's next member.
    JsonText &key(std::string_view name);

    JsonText &value(std::u16string_view text);
    JsonText &value(int number);
    JsonText &value(bool truth);
    // Not a truth value: a string literal would convert to one.
    JsonText &value(const char16_t *) = delete;

    // A member and its value.
    template <typename Value>
    JsonText &field(std::string_view name, const Value &shown)
    {
        return key(name).value(shown);
    }

    // The text, valid until the next change; ends with a NUL for the page.
    const char16_t *text() const { return m_text.c_str(); }

private:
    void beforeValue();
    void ascii(std::string_view plain);

    std::u16string m_text;
    bool m_afterValue = false;
};
