#pragma once

#include <string>

// Font of a canvas. height < 0 asks for characters -height pixels high.
struct CanvasFont {
    std::u16string face;
    int height;
    bool bold = false;
    bool underline = false;

    friend bool operator==(const CanvasFont &, const CanvasFont &) = default;
};
