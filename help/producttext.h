#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts that name the program, its owner and its home page, for every screen.
namespace producttext {

std::u16string_view programTitle();  // "Oscilora", the name the build gives the program
std::u16string_view seriesLabel();   // "ZORVEL"
std::u16string_view owner();         // who the terms of use and the copyright name
std::u16string copyrightNotice();

// The home page as the windows show it, and the separate address a click opens.
std::u16string_view homePageAddress();
std::string_view homePageLink();

// Lecture notes the description points to for further reading (row 44 of the text).
std::u16string_view furtherReading();

// The terms of use of the about window, one entry per line.
std::vector<std::u16string> termsOfUse();

} // namespace producttext
