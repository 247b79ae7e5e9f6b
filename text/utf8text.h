#pragma once

#include <string>
#include <string_view>

// Between the core's UTF-16 texts and the UTF-8 of files, terminals and
// pages. A lone surrogate, or a byte that is no part of UTF-8, becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);
