/*
 * Draws lines, shapes, text and other canvases into a pixel buffer, using the pen, brush, font and
 * clip in force at the moment of the call. A drawing call normally works through a PixelTarget
 * made from the pixels, the clip and the changed area; while measuring it writes nothing and adds
 * a box to the measured area instead. The outlines of shapes all come down to penLine(), which
 * chooses between the thin and the wide line. draw() copies pixels directly, so it has to keep to
 * the clip and extend the changed area itself.
 */
#include "drawing/canvas.h"

#include "drawing/bakedfont.h"
#include "drawing/fontfaces.h"
#include "drawing/raster/ellipseoutline.h"
#include "drawing/raster/pixeltarget.h"
#include "drawing/raster/polygonfill.h"
#include "drawing/raster/thinline.h"
#include "drawing/raster/wideline.h"
#include "drawing/rounding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Points per inch of the screen the font sizes are given for.
constexpr int screenDpi = 96;

void normalise(int &a, int &b)
{
    if (a > b)
        std::swap(a, b);
}

// The smallest box holding the points.
Rect boundsOf(std::span<const Point> points)
{
    Rect box;
    // Each point counts as a whole pixel: (2, 3) and (5, 3) give a box 4 wide and 1 high, not an
    // empty one. No points give an empty box.
    for (const Point p : points)
        box |= Rect(p.x(), p.y(), 1, 1);
    return box;
}

} // namespace

// The initialisers build on each other, so m_pixels, m_clip and m_changed must stay declared in
// that order. The changed area starts as the whole picture, which makes a view's first copy
// complete.
Canvas::Canvas(int width, int height)
    : m_pixels(width, height, colors::clWhite)
    , m_clip(0, 0, m_pixels.width(), m_pixels.height())
    , m_changed(m_clip)
{
}

int Canvas::width() const
{
    return m_pixels.width();
}

int Canvas::height() const
{
    return m_pixels.height();
}

const PixelBuffer &Canvas::pixels() const
{
    return m_pixels;
}

Rect Canvas::takeChangedArea()
{
    // Reading also empties the area, so two readers of one canvas would each miss what the other
    // took.
    return std::exchange(m_changed, Rect());
}

void Canvas::setClip(Rect area)
{
    // The cut to the picture is what keeps draw() inside the buffer, since it writes through raw
    // pointers bounded by the clip alone.
    m_clip = area & Rect(0, 0, m_pixels.width(), m_pixels.height());
}

void Canvas::resetClip()
{
    m_clip = Rect(0, 0, m_pixels.width(), m_pixels.height());
}

Rect Canvas::clip() const
{
    return m_clip;
}

void Canvas::resetState()
{
    // Measuring mode and the two collected areas are not part of State, so they stay as they are
    // too.
    m_state = State();
}

void Canvas::setMeasuring(bool measuring)
{
    m_measuring = measuring;
}

Rect Canvas::takeMeasuredArea()
{
    return std::exchange(m_measured, Rect());
}

void Canvas::measure(Rect box)
{
    // Cut to the clip as it is now; a later change of clip does not alter what has been added.
    m_measured |= box & m_clip;
}

// A box round the path the pen runs along: a wide pen reaches past it, by less
// than its width on every side.
void Canvas::measurePath(Rect box)
{
    // Without this, the widening below would turn an empty path into a box of twice the reach.
    if (box.isEmpty())
        return;
    const int reach = m_state.penWidth > 1 ? m_state.penWidth : 0;
    measure(Rect(box.x() - reach, box.y() - reach, box.width() + 2 * reach, box.height() + 2 * reach));
}

void Canvas::setPenColor(Rgb color)
{
    m_state.penColor = color;
}

void Canvas::setPenWidth(int width)
{
    m_state.penWidth = std::max(width, 1);
}

Rgb Canvas::penColor() const
{
    return m_state.penColor;
}

int Canvas::penWidth() const
{
    return m_state.penWidth;
}

void Canvas::setBrushColor(Rgb color)
{
    m_state.brushColor = color;
    // Choosing a colour also ends a clear brush, whereas setBrushClear() leaves the colour stored.
    m_state.brushClear = false;
}

void Canvas::setBrushClear()
{
    m_state.brushClear = true;
}

Rgb Canvas::brushColor() const
{
    return m_state.brushColor;
}

void Canvas::setFont(const CanvasFont &font)
{
    m_state.font = font;
}

void Canvas::setFontFace(std::u16string_view face)
{
    m_state.font.face = face;
}

void Canvas::setFontSize(int points)
{
    // Negative because a negative height asks for that many pixels: 8 points give 8 * 96 / 72 =
    // 10.67, so -11, the height a new canvas has.
    m_state.font.height = -roundPixel(static_cast<long double>(points) * screenDpi / 72);
}

const CanvasFont &Canvas::font() const
{
    return m_state.font;
}

void Canvas::setTransparent(bool transparent)
{
    m_state.transparent = transparent;
}

void Canvas::fill(Rgb color)
{
    if (m_measuring) {
        measure(m_clip);
        return;
    }
    PixelTarget target(m_pixels, m_clip, m_changed);
    target.fillRect(m_clip.x(), m_clip.y(), m_clip.x() + m_clip.width(), m_clip.y() + m_clip.height(), color);
}

void Canvas::penLine(PixelTarget &target, Point from, Point to) const
{
    // A thin line leaves out its end pixel, so in a chain each joint is painted by the line that
    // starts there.
    if (m_state.penWidth == 1)
        drawThinLine(target, from, to, m_state.penColor);
    else
        drawWideLine(target, from, to, m_state.penWidth, m_state.penColor);
}

// The pen along outline positions first ... last - 1, as a chain of lines.
void Canvas::penChain(PixelTarget &target, const EllipseOutline &outline, int first, int last) const
{
    const int n = outline.size();
    Point from = outline.point(first % n);
    // Positions may run past the outline's size and wrap round. With n = 12, first = 10 and last =
    // 14 the lines are 10 to 11, 11 to 0 and 0 to 1. Fewer than two positions draw nothing.
    for (int position = first; position + 1 < last; ++position) {
        const Point to = outline.point((position + 1) % n);
        penLine(target, from, to);
        from = to;
    }
}

// The pen runs round the pixels x1 ... x2 - 1, y1 ... y2 - 1 as a closed chain,
// counter-clockwise from the top-right corner.
void Canvas::outlineRectangle(int x1, int y1, int x2, int y2)
{
    const std::array<Point, 4> corners{
        Point(x2 - 1, y1), Point(x1, y1), Point(x1, y2 - 1), Point(x2 - 1, y2 - 1)};
    PixelTarget target(m_pixels, m_clip, m_changed);
    // The remainder brings the last line back to the first corner; without it the right edge would
    // stay open.
    for (std::size_t i = 0; i < corners.size(); ++i)
        penLine(target, corners[i], corners[(i + 1) % corners.size()]);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    normalise(x1, x2);
    normalise(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    if (m_measuring) {
        measurePath(Rect(x1, y1, x2 - x1, y2 - y1));
        return;
    }
    outlineRectangle(x1, y1, x2, y2);
    if (!m_state.brushClear) {
        PixelTarget target(m_pixels, m_clip, m_changed);
        // The fill is inset to leave the outline drawn above alone. For x1 = 0 and x2 = 10, a pen
        // of width 1 gives insets 1 and 0 and fills columns 1 to 8; width 3 gives 2 and 1 and
        // fills columns 2 to 7.
        const int before = (m_state.penWidth + 1) / 2;
        const int after = m_state.penWidth / 2;
        target.fillRect(x1 + before, y1 + before, x2 - 1 - after, y2 - 1 - after, m_state.brushColor);
    }
}

void Canvas::moveTo(int x, int y)
{
    m_state.penPos = Point(x, y);
}

void Canvas::lineTo(int x, int y)
{
    const std::array<Point, 2> ends{m_state.penPos, Point(x, y)};
    if (m_measuring) {
        measurePath(boundsOf(ends));
    } else {
        PixelTarget target(m_pixels, m_clip, m_changed);
        penLine(target, ends[0], ends[1]);
    }
    // The position moves while measuring too, so that a run of lineTo() calls is measured along
    // the same path as it is drawn.
    m_state.penPos = ends[1];
}

Point Canvas::penPos() const
{
    return m_state.penPos;
}

// The arc is the chain of lines through the outline positions the rays mark out,
// so its last position is left out, as a line leaves out its end pixel.
void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    normalise(x1, x2);
    normalise(y1, y2);
    if (x2 - x1 < 3 || y2 - y1 < 3)
        return;
    const EllipseOutline outline(x1, y1, x2 - x1, y2 - y1);
    const EllipseOutline::Span span = outline.arcSpan(Point(x3, y3), Point(x4, y4));
    if (m_measuring) {
        // The chain's lines join positions first ... last - 1.
        Rect path;
        // A single position makes no line in penChain(), so it must not add to the measured box
        // either.
        if (span.last - span.first > 1) {
            for (int position = span.first; position < span.last; ++position) {
                const Point p = outline.point(position % outline.size());
                path |= Rect(p.x(), p.y(), 1, 1);
            }
        }
        measurePath(path);
        return;
    }
    PixelTarget target(m_pixels, m_clip, m_changed);
    penChain(target, outline, span.first, span.last);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    normalise(x1, x2);
    normalise(y1, y2);
    const int w = x2 - x1;
    const int h = y2 - y1;
    // Tested after the corners are put in order, so both sizes are 0 or more here. rectangle()
    // does its own measuring and draws nothing for a size of 0.
    if (w <= 2 || h <= 2) {
        rectangle(x1, y1, x2, y2);
        return;
    }
    if (m_measuring) {
        measurePath(Rect(x1, y1, w, h));
        return;
    }
    const EllipseOutline outline(x1, y1, w, h);
    PixelTarget target(m_pixels, m_clip, m_changed);
    if (!m_state.brushClear) {
        // Both start beyond the opposite edge of the box, so the first outline point in a row
        // replaces them. Each row is then filled from its leftmost to its rightmost outline point.
        std::vector<int> rowLeft(static_cast<std::size_t>(h), x2);
        std::vector<int> rowRight(static_cast<std::size_t>(h), x1 - 1);
        for (int position = 0; position < outline.size(); ++position) {
            const Point p = outline.point(position);
            const auto row = static_cast<std::size_t>(p.y() - y1);
            rowLeft[row] = std::min(rowLeft[row], p.x());
            rowRight[row] = std::max(rowRight[row], p.x());
        }
        for (std::size_t row = 0; row < rowLeft.size(); ++row)
            target.span(y1 + static_cast<int>(row), rowLeft[row], rowRight[row] + 1, m_state.brushColor);
    }
    // One position more than the outline has makes the chain close: for 12 positions the last line
    // runs from 11 to 0. It comes after the fill so that the pen lies on top.
    penChain(target, outline, 0, outline.size() + 1);
}

void Canvas::polygon(std::span<const Point> points)
{
    if (points.empty())
        return;
    if (m_measuring) {
        measurePath(boundsOf(points));
        return;
    }
    PixelTarget target(m_pixels, m_clip, m_changed);
    if (!m_state.brushClear)
        fillPolygon(target, points, m_state.brushColor);
    // As in outlineRectangle(), the remainder joins the last point to the first, so callers need
    // not repeat the starting point.
    for (std::size_t i = 0; i < points.size(); ++i)
        penLine(target, points[i], points[(i + 1) % points.size()]);
}

// Characters are set one after the other at their advances (no kerning, as the
// fonts are made); a surrogate pair is one character, which no baked font has.
void Canvas::textOut(int x, int y, std::u16string_view text)
{
    const BakedFont &font = bakedFont(m_state.font);
    const std::u16string shown = displayText(m_state.font.face, text);
    std::vector<const BakedGlyph *> glyphs;
    glyphs.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // A high surrogate followed by a low one becomes one replacement glyph, and adding pair to
        // i skips the second half. A lone surrogate is looked up like any other code.
        const bool pair = shown[i] >= 0xD800 && shown[i] < 0xDC00 && i + 1 < shown.size()
            && shown[i + 1] >= 0xDC00 && shown[i + 1] < 0xE000;
        glyphs.push_back(&font.glyph(pair ? replacementCharacter : shown[i]));
        i += pair;
    }

    int cellWidth = 0;
    for (const BakedGlyph *glyph : glyphs)
        cellWidth += glyph->advance;
    const Rect cell(x, y, cellWidth, font.ascent + font.descent);
    // The glyphs are laid out before this branch, so measuring and drawing use the same advances.
    if (m_measuring) {
        // A glyph's pixels may reach out of its cell.
        Rect box = m_state.brushClear ? Rect() : cell;
        int penX = x;
        for (const BakedGlyph *glyph : glyphs) {
            box |= Rect(penX + glyph->left, y + glyph->top, glyph->width, glyph->height);
            penX += glyph->advance;
        }
        measure(box);
        return;
    }

    PixelTarget target(m_pixels, m_clip, m_changed);
    if (!m_state.brushClear)
        target.fillRect(cell.x(), cell.y(), cell.x() + cell.width(), cell.y() + cell.height(), m_state.brushColor);
    int penX = x;
    for (const BakedGlyph *glyph : glyphs) {
        for (int row = 0; row < glyph->height; ++row) {
            // firstRow is where this glyph's masks begin in the rows shared by the whole font; bit
            // 0 is the leftmost column of its box.
            const std::uint32_t bits = font.rows[glyph->firstRow + static_cast<std::size_t>(row)];
            for (int column = 0; column < glyph->width; ++column) {
                if (bits >> column & 1)
                    target.plot(penX + glyph->left + column, y + glyph->top + row, colors::clWindowText);
            }
        }
        penX += glyph->advance;
    }
}

void Canvas::draw(int x, int y, const Canvas &picture)
{
    if (m_measuring) {
        measure(Rect(x, y, picture.width(), picture.height()));
        return;
    }
    const PixelBuffer &source = picture.m_pixels;
    // The bounds are in the source's own coordinates. A picture 160 wide placed at x = 300 on an
    // unclipped canvas 400 wide gives 0 to 100; at x = -20 it gives 20 to 160.
    const int xFirst = std::max(0, m_clip.x() - x);
    const int xEnd = std::min(source.width(), m_clip.x() + m_clip.width() - x);
    const int yFirst = std::max(0, m_clip.y() - y);
    const int yEnd = std::min(source.height(), m_clip.y() + m_clip.height() - y);
    if (xFirst >= xEnd || yFirst >= yEnd)
        return;

    const Rgb *from = source.bits();
    const std::ptrdiff_t fromStride = source.width();
    Rgb *to = m_pixels.bits();
    const std::ptrdiff_t toStride = m_pixels.width();
    const int n = xEnd - xFirst;
    for (int sy = yFirst; sy < yEnd; ++sy) {
        const Rgb *row = from + sy * fromStride + xFirst;
        Rgb *target = to + (sy + y) * toStride + xFirst + x;
        // The transparency that counts is the copied picture's, not that of the canvas being drawn
        // on.
        if (!picture.m_state.transparent) {
            std::memcpy(target, row, static_cast<std::size_t>(n) * sizeof(Rgb));
            continue;
        }
        int first = n, last = -1;
        for (int i = 0; i < n; ++i) {
            // The mask leaves the top byte out of the comparison, so white is recognised whatever
            // that byte holds.
            if ((row[i] & 0xffffff) != (colors::clWhite & 0xffffff)) {
                target[i] = row[i];
                first = std::min(first, i);
                last = i;
            }
        }
        // Still n and -1 if the row was all white, and then nothing is added. Coloured pixels at 3
        // and 7 add a box 5 wide, which includes any white skipped between them.
        if (first <= last)
            m_changed |= Rect(x + xFirst + first, sy + y, last - first + 1, 1);
    }
    if (!picture.m_state.transparent)
        m_changed |= Rect(x + xFirst, y + yFirst, n, yEnd - yFirst);
}
