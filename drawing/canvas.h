#pragma once

#include "drawing/canvasfont.h"
#include "drawing/colors.h"
#include "drawing/geometry.h"
#include "drawing/pixelbuffer.h"

#include <span>
#include <string_view>

class EllipseOutline;
class PixelTarget;

// A picture with its own drawing surface and classic pixel rules:
// rectangles and lines leave out their right/bottom edge and end pixel,
// shapes are drawn without antialiasing, real coordinates are rounded by the caller
// with roundPixel(). A new canvas is white, pen black width 1, brush white,
// font 8 pt in the default interface face, current position (0, 0), and clips
// to the whole picture.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const;
    int height() const;
    const PixelBuffer &pixels() const;

    // The bounding box of every pixel written since the last call (the whole
    // picture on the first); a view repaints exactly this after drawing.
    Rect takeChangedArea();

    // Every drawing call leaves the pixels outside the clip as they are, and
    // draws the same pixels inside it as without a clip.
    void setClip(Rect area);  // cut to the picture
    void resetClip();         // the whole picture
    Rect clip() const;

    // Pen, brush, font, pen position and transparency back to those of a new
    // canvas; the pixels and the clip stay.
    void resetState();

    // Measuring: drawing calls write no pixels and leave the changed area as it
    // is, but add to the measured area a box, cut to the clip, that holds every
    // pixel they would write. Much cheaper than drawing: it tells where a
    // drawing will fall before it is drawn.
    void setMeasuring(bool measuring);
    Rect takeMeasuredArea();

    void setPenColor(Rgb color);
    void setPenWidth(int width);
    Rgb penColor() const;
    int penWidth() const;

    void setBrushColor(Rgb color);
    void setBrushClear();  // no fill
    Rgb brushColor() const;

    void setFont(const CanvasFont &font);
    void setFontFace(std::u16string_view face);
    void setFontSize(int points);  // height -round(points * 96 / 72)
    const CanvasFont &font() const;

    void setTransparent(bool transparent);  // white pixels are skipped by draw()

    void fill(Rgb color);  // every pixel in the clip, without pen or brush

    // Fills x1 <= x < x2, y1 <= y < y2 with the brush and outlines it with the pen;
    // nothing when x1 == x2 or y1 == y2.
    void rectangle(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    // A thin line leaves out its end pixel; a wider pen covers a width x width
    // block up and left of both ends.
    void lineTo(int x, int y);
    Point penPos() const;
    // The part of the outline of ellipse(x1, y1, x2, y2) counter-clockwise from the
    // ray through (x3, y3) to the ray through (x4, y4), both from the box's centre.
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // The ellipse inscribed in the box; boxes 2 pixels wide or high or less are
    // drawn as rectangle().
    void ellipse(int x1, int y1, int x2, int y2);
    // Closed polygon, filled with the alternate rule.
    void polygon(std::span<const Point> points);
    // Text in clWindowText, its cell (advance wide, ascent + descent high) with the
    // top-left corner at (x, y) filled with the brush first. The characters come
    // from the baked font (bakedfont.h).
    void textOut(int x, int y, std::u16string_view text);
    // Copies the picture with its top-left corner at (x, y); the white pixels of a
    // transparent picture are left out.
    void draw(int x, int y, const Canvas &picture);

private:
    void measure(Rect box);
    void measurePath(Rect box);
    void outlineRectangle(int x1, int y1, int x2, int y2);
    void penLine(PixelTarget &target, Point from, Point to) const;
    void penChain(PixelTarget &target, const EllipseOutline &outline, int first, int last) const;

    // What resetState() sets back.
    struct State {
        Rgb penColor = colors::clBlack;
        int penWidth = 1;
        Rgb brushColor = colors::clWhite;
        bool brushClear = false;
        CanvasFont font{u"MS Shell Dlg 2", -11};
        bool transparent = false;
        Point penPos;
    };

    PixelBuffer m_pixels;
    State m_state;
    Rect m_clip;
    Rect m_changed;
    bool m_measuring = false;
    Rect m_measured;
};
