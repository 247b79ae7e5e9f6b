#include "fontcache.h"

#include "fontfaces.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

bool sameFont(const CanvasFont &a, const CanvasFont &b)
{
    return a.height == b.height && a.bold == b.bold && a.underline == b.underline && a.face == b.face;
}

// A negative height asks for characters -height pixels high; a positive one for a
// cell that high, which the em size approximates.
QFont qtFont(const CanvasFont &font)
{
    const int pixels = font.height < 0 ? -font.height : font.height;
    return makeFont(font.face, pixels, font.bold, font.underline);
}

} // namespace

ResolvedFont::ResolvedFont(const CanvasFont &font)
    : m_font(qtFont(font))
    , m_face(font.face)
{
    const QFontMetrics metrics(m_font);
    m_ascent = metrics.ascent();
    m_descent = metrics.descent();
}

// Rendered once by Qt, in the window text colour on white, without antialiasing:
// what remains is the set of pixels the character covers.
const ResolvedFont::Glyph &ResolvedFont::glyph(QChar c)
{
    if (const auto it = m_glyphs.constFind(c.unicode()); it != m_glyphs.constEnd())
        return *it;

    const QString shown = displayText(m_face, QString(c));
    const QFontMetrics metrics(m_font);
    Glyph glyph;
    glyph.advance = metrics.horizontalAdvance(shown);

    // Room for glyphs that reach outside their cell.
    const int margin = m_ascent + m_descent;
    QImage scratch(glyph.advance + 3 * margin, 3 * margin, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setFont(m_font);
        painter.setPen(Qt::black);
        painter.drawText(margin, margin + m_ascent, shown);
    }
    for (int y = 0; y < scratch.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (line[x] != qRgb(255, 255, 255))
                glyph.pixels.emplace_back(x - margin, y - margin);
        }
    }
    return *m_glyphs.insert(c.unicode(), std::move(glyph));
}

ResolvedFont &resolveFont(const CanvasFont &font)
{
    struct Entry {
        CanvasFont key;
        std::unique_ptr<ResolvedFont> resolved;
    };
    static std::vector<Entry> cache;
    for (const Entry &entry : cache) {
        if (sameFont(entry.key, font))
            return *entry.resolved;
    }
    cache.push_back({font, std::make_unique<ResolvedFont>(font)});
    return *cache.back().resolved;
}
