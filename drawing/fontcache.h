#pragma once

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QString>

#include <vector>

// Font of a canvas. height < 0 asks for characters -height pixels high.
struct CanvasFont {
    QString face;
    int height;
    bool bold = false;
    bool underline = false;
};

// A font resolved for drawing, with the pictures of its characters.
// Resolving a font and rendering its glyphs is slow, and every picture is rebuilt
// on each timer tick, so both are kept for the life of the program, as the font
// engine keeps its glyph cache; the program uses a handful of fonts and characters.
class ResolvedFont {
public:
    explicit ResolvedFont(const CanvasFont &font);

    int ascent() const { return m_ascent; }
    int descent() const { return m_descent; }

    // A stored character as the face shows it (mapped for "Symbol"): its advance
    // and its pixels, relative to the top-left corner of its cell.
    struct Glyph {
        int advance = 0;
        std::vector<QPoint> pixels;
    };
    const Glyph &glyph(QChar c);

private:
    QFont m_font;
    QString m_face;
    int m_ascent;
    int m_descent;
    QHash<char16_t, Glyph> m_glyphs;
};

ResolvedFont &resolveFont(const CanvasFont &font);
