#pragma once

#include <span>
#include <string>
#include <string_view>

// Classic Windows face names are mapped to metric-compatible free faces that
// the package depends on, so text looks the same on every machine. A browser
// may have the face itself, the free face, or the same design under the name
// Chrome OS gives it.
struct FaceFamily {
    std::u16string_view face;
    std::u16string_view freeFace;
    std::u16string_view sameDesign;  // empty where there is none
    std::u16string_view generic;     // the CSS generic family
};
std::span<const FaceFamily> faceFamilies();

std::u16string substituteFace(std::u16string_view face);

// The "Symbol" face shows Latin letters as Greek letters and signs.
bool isSymbolFace(std::u16string_view face);
std::u16string symbolToUnicode(std::u16string_view text);

// Text as it shows in the face: mapped for "Symbol", unchanged otherwise.
std::u16string displayText(std::u16string_view face, std::u16string_view text);
