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

} // namespace

Canvas::Canvas(int width, int height)
    : m_pixels(width, height, colors::clWhite)
    , m_font{u"MS Shell Dlg 2", -11}
    , m_changed(0, 0, m_pixels.width(), m_pixels.height())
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
    return std::exchange(m_changed, Rect());
}

void Canvas::setPenColor(Rgb color)
{
    m_penColor = color;
}

void Canvas::setPenWidth(int width)
{
    m_penWidth = std::max(width, 1);
}

Rgb Canvas::penColor() const
{
    return m_penColor;
}

int Canvas::penWidth() const
{
    return m_penWidth;
}

void Canvas::setBrushColor(Rgb color)
{
    m_brushColor = color;
    m_brushClear = false;
}

void Canvas::setBrushClear()
{
    m_brushClear = true;
}

Rgb Canvas::brushColor() const
{
    return m_brushColor;
}

void Canvas::setFont(const CanvasFont &font)
{
    m_font = font;
}

void Canvas::setFontFace(std::u16string_view face)
{
    m_font.face = face;
}

void Canvas::setFontSize(int points)
{
    m_font.height = -roundPixel(static_cast<long double>(points) * screenDpi / 72);
}

const CanvasFont &Canvas::font() const
{
    return m_font;
}

void Canvas::setTransparent(bool transparent)
{
    m_transparent = transparent;
}

void Canvas::fill(Rgb color)
{
    m_pixels.fill(color);
    m_changed = Rect(0, 0, m_pixels.width(), m_pixels.height());
}

void Canvas::penLine(PixelTarget &target, Point from, Point to) const
{
    if (m_penWidth == 1)
        drawThinLine(target, from, to, m_penColor);
    else
        drawWideLine(target, from, to, m_penWidth, m_penColor);
}

// The pen along outline positions first ... last - 1, as a chain of lines.
void Canvas::penChain(PixelTarget &target, const EllipseOutline &outline, int first, int last) const
{
    const int n = outline.size();
    for (int position = first; position + 1 < last; ++position)
        penLine(target, outline.point(position % n), outline.point((position + 1) % n));
}

// The pen runs round the pixels x1 ... x2 - 1, y1 ... y2 - 1 as a closed chain,
// counter-clockwise from the top-right corner.
void Canvas::outlineRectangle(int x1, int y1, int x2, int y2)
{
    const std::array<Point, 4> corners{
        Point(x2 - 1, y1), Point(x1, y1), Point(x1, y2 - 1), Point(x2 - 1, y2 - 1)};
    PixelTarget target(m_pixels, m_changed);
    for (std::size_t i = 0; i < corners.size(); ++i)
        penLine(target, corners[i], corners[(i + 1) % corners.size()]);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    normalise(x1, x2);
    normalise(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    outlineRectangle(x1, y1, x2, y2);
    if (!m_brushClear) {
        PixelTarget target(m_pixels, m_changed);
        const int before = (m_penWidth + 1) / 2;
        const int after = m_penWidth / 2;
        target.fillRect(x1 + before, y1 + before, x2 - 1 - after, y2 - 1 - after, m_brushColor);
    }
}

void Canvas::moveTo(int x, int y)
{
    m_penPos = Point(x, y);
}

void Canvas::lineTo(int x, int y)
{
    PixelTarget target(m_pixels, m_changed);
    penLine(target, m_penPos, Point(x, y));
    m_penPos = Point(x, y);
}

Point Canvas::penPos() const
{
    return m_penPos;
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
    PixelTarget target(m_pixels, m_changed);
    penChain(target, outline, span.first, span.last);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    normalise(x1, x2);
    normalise(y1, y2);
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w <= 2 || h <= 2) {
        rectangle(x1, y1, x2, y2);
        return;
    }
    const EllipseOutline outline(x1, y1, w, h);
    PixelTarget target(m_pixels, m_changed);
    if (!m_brushClear) {
        std::vector<int> rowLeft(static_cast<std::size_t>(h), x2);
        std::vector<int> rowRight(static_cast<std::size_t>(h), x1 - 1);
        for (int position = 0; position < outline.size(); ++position) {
            const Point p = outline.point(position);
            const auto row = static_cast<std::size_t>(p.y() - y1);
            rowLeft[row] = std::min(rowLeft[row], p.x());
            rowRight[row] = std::max(rowRight[row], p.x());
        }
        for (std::size_t row = 0; row < rowLeft.size(); ++row)
            target.span(y1 + static_cast<int>(row), rowLeft[row], rowRight[row] + 1, m_brushColor);
    }
    penChain(target, outline, 0, outline.size() + 1);
}

void Canvas::polygon(std::span<const Point> points)
{
    if (points.empty())
        return;
    PixelTarget target(m_pixels, m_changed);
    if (!m_brushClear)
        fillPolygon(target, points, m_brushColor);
    for (std::size_t i = 0; i < points.size(); ++i)
        penLine(target, points[i], points[(i + 1) % points.size()]);
}

// Characters are set one after the other at their advances (no kerning, as the
// fonts are made); a surrogate pair is one character, which no baked font has.
void Canvas::textOut(int x, int y, std::u16string_view text)
{
    const BakedFont &font = bakedFont(m_font);
    const std::u16string shown = displayText(m_font.face, text);
    std::vector<const BakedGlyph *> glyphs;
    glyphs.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool pair = shown[i] >= 0xD800 && shown[i] < 0xDC00 && i + 1 < shown.size()
            && shown[i + 1] >= 0xDC00 && shown[i + 1] < 0xE000;
        glyphs.push_back(&font.glyph(pair ? replacementCharacter : shown[i]));
        i += pair;
    }

    PixelTarget target(m_pixels, m_changed);
    if (!m_brushClear) {
        int cellWidth = 0;
        for (const BakedGlyph *glyph : glyphs)
            cellWidth += glyph->advance;
        target.fillRect(x, y, x + cellWidth, y + font.ascent + font.descent, m_brushColor);
    }
    int penX = x;
    for (const BakedGlyph *glyph : glyphs) {
        for (int row = 0; row < glyph->height; ++row) {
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
    const PixelBuffer &source = picture.m_pixels;
    const int xFirst = std::max(0, -x);
    const int xEnd = std::min(source.width(), width() - x);
    const int yFirst = std::max(0, -y);
    const int yEnd = std::min(source.height(), height() - y);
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
        if (!picture.m_transparent) {
            std::memcpy(target, row, static_cast<std::size_t>(n) * sizeof(Rgb));
            continue;
        }
        int first = n, last = -1;
        for (int i = 0; i < n; ++i) {
            if ((row[i] & 0xffffff) != (colors::clWhite & 0xffffff)) {
                target[i] = row[i];
                first = std::min(first, i);
                last = i;
            }
        }
        if (first <= last)
            m_changed |= Rect(x + xFirst + first, sy + y, last - first + 1, 1);
    }
    if (!picture.m_transparent)
        m_changed |= Rect(x + xFirst, y + yFirst, n, yEnd - yFirst);
}
