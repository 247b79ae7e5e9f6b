#pragma once

#include "text/textkey.h"

#include <array>
#include <string_view>

// What a language's catalogue file writes: one entry per key, in any order.
struct TextEntry {
    TextKey key;
    std::u16string_view text;
};

// The entries laid out by key. A key missing or given twice stops the build,
// so no catalogue can lack a text another one has.
template <std::size_t entryCount>
consteval std::array<std::u16string_view, textKeyCount> textsByKey(const TextEntry (&entries)[entryCount])
{
    static_assert(entryCount == textKeyCount, "a catalogue gives exactly one text per key");
    std::array<std::u16string_view, textKeyCount> texts{};
    std::array<bool, textKeyCount> given{};
    for (const TextEntry &entry : entries) {
        const auto index = std::size_t(entry.key);
        if (index >= textKeyCount || given[index])
            throw "a key is given twice or is not a key";
        given[index] = true;
        texts[index] = entry.text;
    }
    return texts;
}
