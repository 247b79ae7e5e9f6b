/*
 * Constant tables give the named controls of two windows their places, and a WindowLayout ties
 * each table to its window's name.
 */
#pragma once

#include "drawing/geometry.h"

#include <array>

// The description (form3) and about (form2) windows' controls, for every shell.
namespace helplayout {

inline constexpr std::array<ControlPlace, 8> form3Controls{{
    {"OKButton", {199, 284, 75, 25}},
    {"Image1", {0, -3, 54, 285}},
    {"StaticText1", {60, 29, 117, 18}},
    {"StaticText2", {288, 17, 95, 30}},
    {"RichEdit1", {60, 53, 353, 204}},
    {"StaticText8", {56, 263, 47, 17}},
    {"Label3", {314, 284, 99, 28}},
    {"Label2", {8, 295, 142, 14}},
}};

// Names such as StaticText1 occur in both tables with different places, so a name identifies a
// control only together with its window.
inline constexpr std::array<ControlPlace, 7> form2Controls{{
    {"OKButton", {175, 233, 75, 25}},
    {"Image1", {0, 0, 54, 285}},
    {"StaticText1", {293, 44, 95, 30}},
    {"StaticText2", {79, 56, 117, 18}},
    {"Memo1", {79, 80, 309, 147}},
    {"Label2", {264, 233, 99, 28}},
    {"StaticText8", {79, 244, 52, 18}},
}};

// These refer to the tables above and must stay below them.
inline constexpr WindowLayout form3{"form3", 421, 317, form3Controls};
inline constexpr WindowLayout form2{"form2", 396, 265, form2Controls};

} // namespace helplayout
