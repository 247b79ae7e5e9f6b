/*
 * Matches a canvas font to a baked one by family, pixel height, bold and underline, and finds a
 * character's glyph in it by binary search, with a fallback for either lookup.
 */
#include "drawing/bakedfont.h"

#include "drawing/fontfaces.h"

#include <algorithm>

const BakedGlyph &BakedFont::glyph(char16_t code) const
{
    const auto byCode = [](const BakedGlyph &g, char16_t c) { return g.code < c; };
    const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), code, byCode);
    if (found != glyphs.end() && found->code == code)
        return *found;
    // Dereferenced without a check, so a font's glyphs must include U+FFFD.
    return *std::lower_bound(glyphs.begin(), glyphs.end(), replacementCharacter, byCode);
}

const BakedFont &bakedFont(const CanvasFont &font)
{
    const std::u16string family = substituteFace(font.face);
    // Only the size counts here: -11 and 11 both look for 11 pixels.
    const int pixels = font.height < 0 ? -font.height : font.height;
    const std::span<const BakedFont> fonts = bakedFonts();
    const auto found = std::find_if(fonts.begin(), fonts.end(), [&](const BakedFont &baked) {
        return baked.family == family && baked.pixelHeight == pixels && baked.bold == font.bold
            && baked.underline == font.underline;
    });
    return found != fonts.end() ? *found : fonts.front();
}
