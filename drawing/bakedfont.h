#pragma once

#include "drawing/canvasfont.h"

#include <cstdint>
#include <span>
#include <string_view>

// The pictures' fonts with the pixels of their characters, rendered once without
// antialiasing from the fonts the package depends on and kept in bakedglyphs.cpp,
// so text in a picture is the same on every machine, whatever fonts it has.

// One character: its advance and the box of its pixels relative to the top-left
// corner of its cell, one bit mask per row of the box (bit i: column left + i).
struct BakedGlyph {
    char16_t code;
    std::int8_t advance;
    std::int8_t left;
    std::int8_t top;
    std::uint8_t width;
    std::uint8_t height;
    std::uint16_t firstRow;  // index of the box's first row in BakedFont::rows
};

struct BakedFont {
    std::u16string_view family;
    int pixelHeight;
    bool bold;
    bool underline;
    int ascent;
    int descent;
    std::span<const BakedGlyph> glyphs;  // sorted by code
    std::span<const std::uint32_t> rows;

    // The character, or the replacement character U+FFFD for one the table lacks,
    // so a missing character shows rather than vanishing.
    const BakedGlyph &glyph(char16_t code) const;
};

// Every baked font; the first is the font of a new canvas.
std::span<const BakedFont> bakedFonts();

// The baked font for a canvas font: its face's stand-in family, -height pixels
// high (a positive height: the em size), bold and underline. A font that was not
// baked is drawn in the first one, so its text still shows.
const BakedFont &bakedFont(const CanvasFont &font);

// The character the replacement glyph stands for.
inline constexpr char16_t replacementCharacter = u'\uFFFD';
