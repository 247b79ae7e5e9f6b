#pragma once

#include "text/textkey.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// A language's texts and the way it writes numbers.
struct Catalogue {
    std::string_view language;  // as in a page's lang attribute: "pl"
    char16_t decimalSeparator;
    std::span<const std::u16string_view, textKeyCount> texts;  // by TextKey
};

const Catalogue &polishCatalogue();

// Every language's catalogue.
std::span<const Catalogue *const> catalogues();

// The catalogue the program speaks: Polish.
const Catalogue &catalogue();

std::u16string_view text(TextKey key);

// The text with "%1", "%2", … replaced by the arguments in that order, so that
// a language may put the parts of a sentence where its grammar wants them.
std::u16string filledText(TextKey key, std::initializer_list<std::u16string_view> arguments);
std::u16string filledText(std::u16string_view pattern, std::initializer_list<std::u16string_view> arguments);
