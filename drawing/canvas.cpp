#include "canvas.h"

#include "ellipseoutline.h"
#include "fontcache.h"
#include "pixeltarget.h"
#include "polygonfill.h"
#include "rounding.h"
#include "thinline.h"
#include "wideline.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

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
    : m_image(width, height, QImage::Format_RGB32)
    , m_font{QStringLiteral("MS Shell Dlg 2"), -11}
    , m_changed(m_image.rect())
{
    m_image.fill(colors::clWhite);
}

int Canvas::width() const
{
    return m_image.width();
}

int Canvas::height() const
{
    return m_image.height();
}

const QImage &Canvas::image() const
{
    return m_image;
}

QRect Canvas::takeChangedArea()
{
    return std::exchange(m_changed, QRect());
}

void Canvas::setPenColor(QRgb color)
{
    m_penColor = color;
}

void Canvas::setPenWidth(int width)
{
    m_penWidth = std::max(width, 1);
}

QRgb Canvas::penColor() const
{
    return m_penColor;
}

int Canvas::penWidth() const
{
    return m_penWidth;
}

void Canvas::setBrushColor(QRgb color)
{
    m_brushColor = color;
    m_brushClear = false;
}

void Canvas::setBrushClear()
{
    m_brushClear = true;
}

QRgb Canvas::brushColor() const
{
    return m_brushColor;
}

void Canvas::setFont(const CanvasFont &font)
{
    m_font = font;
}

void Canvas::setFontFace(const QString &face)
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

void Canvas::fill(QRgb color)
{
    m_image.fill(color);
    m_changed = m_image.rect();
}

void Canvas::penLine(PixelTarget &target, QPoint from, QPoint to) const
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
    const std::array<QPoint, 4> corners{
        QPoint(x2 - 1, y1), QPoint(x1, y1), QPoint(x1, y2 - 1), QPoint(x2 - 1, y2 - 1)};
    PixelTarget target(m_image, m_changed);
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
        PixelTarget target(m_image, m_changed);
        const int before = (m_penWidth + 1) / 2;
        const int after = m_penWidth / 2;
        target.fillRect(x1 + before, y1 + before, x2 - 1 - after, y2 - 1 - after, m_brushColor);
    }
}

void Canvas::moveTo(int x, int y)
{
    m_penPos = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    PixelTarget target(m_image, m_changed);
    penLine(target, m_penPos, QPoint(x, y));
    m_penPos = QPoint(x, y);
}

QPoint Canvas::penPos() const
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
    const EllipseOutline::Span span = outline.arcSpan(QPoint(x3, y3), QPoint(x4, y4));
    PixelTarget target(m_image, m_changed);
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
    PixelTarget target(m_image, m_changed);
    if (!m_brushClear) {
        QVarLengthArray<int, 256> rowLeft(h, x2);
        QVarLengthArray<int, 256> rowRight(h, x1 - 1);
        for (int position = 0; position < outline.size(); ++position) {
            const QPoint p = outline.point(position);
            const int row = p.y() - y1;
            rowLeft[row] = std::min(rowLeft[row], p.x());
            rowRight[row] = std::max(rowRight[row], p.x());
        }
        for (int row = 0; row < h; ++row)
            target.span(y1 + row, rowLeft[row], rowRight[row] + 1, m_brushColor);
    }
    penChain(target, outline, 0, outline.size() + 1);
}

void Canvas::polygon(std::span<const QPoint> points)
{
    if (points.empty())
        return;
    PixelTarget target(m_image, m_changed);
    if (!m_brushClear)
        fillPolygon(target, points, m_brushColor);
    for (std::size_t i = 0; i < points.size(); ++i)
        penLine(target, points[i], points[(i + 1) % points.size()]);
}

// Characters are set one after the other at their advances (no kerning, as the
// fonts are made), each as Qt renders it without antialiasing.
void Canvas::textOut(int x, int y, const QString &text)
{
    ResolvedFont &font = resolveFont(m_font);
    PixelTarget target(m_image, m_changed);
    if (!m_brushClear) {
        int cellWidth = 0;
        for (const QChar c : text)
            cellWidth += font.glyph(c).advance;
        target.fillRect(x, y, x + cellWidth, y + font.ascent() + font.descent(), m_brushColor);
    }
    int penX = x;
    for (const QChar c : text) {
        const ResolvedFont::Glyph &glyph = font.glyph(c);
        for (const QPoint p : glyph.pixels)
            target.plot(penX + p.x(), y + p.y(), colors::clWindowText);
        penX += glyph.advance;
    }
}

void Canvas::draw(int x, int y, const Canvas &picture)
{
    const QImage &source = picture.m_image;
    const int xFirst = std::max(0, -x);
    const int xEnd = std::min(source.width(), width() - x);
    const int yFirst = std::max(0, -y);
    const int yEnd = std::min(source.height(), height() - y);
    if (xFirst >= xEnd || yFirst >= yEnd)
        return;

    const auto *from = reinterpret_cast<const QRgb *>(source.constBits());
    const qsizetype fromStride = source.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    auto *to = reinterpret_cast<QRgb *>(m_image.bits());
    const qsizetype toStride = m_image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const int n = xEnd - xFirst;
    for (int sy = yFirst; sy < yEnd; ++sy) {
        const QRgb *row = from + sy * fromStride + xFirst;
        QRgb *target = to + (sy + y) * toStride + xFirst + x;
        if (!picture.m_transparent) {
            std::memcpy(target, row, static_cast<std::size_t>(n) * sizeof(QRgb));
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
            m_changed |= QRect(x + xFirst + first, sy + y, last - first + 1, 1);
    }
    if (!picture.m_transparent)
        m_changed |= QRect(x + xFirst, y + yFirst, n, yEnd - yFirst);
}
