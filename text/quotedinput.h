#pragma once

#include <string>
#include <string_view>

// Text a user typed (an option, its value, a platform's name, a file's path),
// made fit to quote in a one-line message: control characters and those that
// break or reorder a line are shown as escapes (\n, \x1B, \u202E), so that no
// message spans two lines and no escape sequence reaches a terminal.
std::u16string escapedInput(std::string_view utf8);

// The same between quotation marks („ and ”), cut at a character's boundary after
// quotedInputLength characters, "…" marking the cut.
inline constexpr std::size_t quotedInputLength = 40;
std::u16string quotedInput(std::string_view utf8);
