#pragma once

#include "drawing/geometry.h"

#include <array>

// The main window's controls in its 632 x 434 client area, for every shell.
namespace windowlayout {

inline constexpr std::array<ControlPlace, 20> form1Controls{{
    // Labels and pictures lie below the windowed controls.
    {"Label2", {276, 28, 0, 0}},
    {"lwah", {416, 44, 0, 0}},   // then follows the length's value
    {"Label8", {300, 70, 0, 0}},
    {"Label6", {362, 70, 0, 0}},
    {"theta", {416, 84, 0, 0}},  // then follows the amplitude's value
    {"Label7", {292, 110, 0, 0}},
    {"Label1", {348, 108, 0, 0}},
    {"beta", {362, 108, 37, 28}},
    {"Label3", {376, 116, 6, 13}},
    {"Label4", {418, 124, 0, 0}},  // then follows the damping's value
    {"wykres1", {26, 156, 160, 240}},
    {"wykres2", {208, 165, 400, 250}},
    {"opcje1", {16, 32, 241, 73}},
    {"tlumienie", {400, 108, 150, 15}},
    {"dlugosc", {400, 28, 150, 15}},
    {"wychyl", {400, 68, 150, 15}},
    {"Memo1", {198, 76, 46, 17}},
    {"Memo2", {234, 86, 9, 17}},
    {"Memo3", {198, 52, 51, 17}},
    {"Memo4", {234, 62, 9, 17}},
}};

inline constexpr WindowLayout form1{"Form1", 632, 434, form1Controls};

// Where the keyboard goes first, and where the sliders' tab order begins.
inline constexpr std::string_view firstInput = "tlumienie";

} // namespace windowlayout
