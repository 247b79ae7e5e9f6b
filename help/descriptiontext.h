#pragma once

#include "help/fontstyle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One run of the description: a piece of text in one format. Paragraphs 2
// and 3 start by appending a line to the box before their first run.
struct DescriptionRun {
    std::optional<std::u16string> newParagraph;  // appended line that opens a paragraph
    bool symbolFace;                             // "Symbol" instead of "Times New Roman"
    std::uint32_t colour;                        // 0xAARRGGBB
    FontStyles style;
    int position;                                // -1 subscript, 0 normal, 1 superscript
    std::u16string text;                         // as stored; "Symbol" runs in Latin letters
};

// The description of damped and creeping motion, run by run.
std::vector<DescriptionRun> descriptionRuns();

// The size of every run: the box's base font size in points, and the height
// and vertical offset (positive raises) in twentieths of a point of a
// subscript or superscript set on text of the given height.
inline constexpr int descriptionPointSize = 10;
struct ScriptFormat {
    int height;
    int offset;
};
// Position -1 sets a subscript, 1 a superscript, 0 goes back to normal text
// from either.
ScriptFormat scriptFormat(int height, int position);

// The positions to set, in order, when a run at position `to` follows one at
// `from`: an open subscript or superscript is closed before the next opens.
std::vector<int> scriptSteps(int from, int to);
