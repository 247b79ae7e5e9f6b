#include "drawing/qt/glyphbaker.h"

#include "drawing/canvasfont.h"
#include "drawing/fontfaces.h"
#include "drawing/qt/widgetfonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// The fonts as the pictures name them: the canvas's default and the chart's
// labels, the two sizes of the "Symbol" theta, the bold force labels; and
// underlined text, which the canvas shows as the windows' links do.
const CanvasFont fontsToBake[] = {
    {u"MS Shell Dlg 2", -11},
    {u"Symbol", -12},
    {u"Symbol", -13},
    {u"Arial", -12, true},
    {u"Arial", -12, false, true},
};

// Printable ASCII, the Polish letters, what "Symbol" maps to, and the
// replacement character that stands in for any other.
std::vector<char16_t> charactersToBake()
{
    std::set<char16_t> codes;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        codes.insert(c);
    for (const char16_t c : std::u16string_view(u"ĄąĆćĘęŁłŃńÓóŚśŹźŻż"))
        codes.insert(c);
    std::u16string ascii;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        ascii += c;
    for (const char16_t c : symbolToUnicode(ascii))
        codes.insert(c);
    codes.insert(u'\uFFFD');
    return {codes.begin(), codes.end()};
}

struct Glyph {
    char16_t code;
    int advance;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<quint32> rows;
};

// Rendered alone, as the canvas sets characters one after the other; the scratch
// picture leaves room for glyphs that reach outside their cell.
Glyph renderGlyph(const QFont &font, char16_t code)
{
    const QFontMetrics metrics(font);
    const QString shown(QChar{code});
    Glyph glyph{code, metrics.horizontalAdvance(shown), 0, 0, 0, 0, {}};
    const int margin = metrics.ascent() + metrics.descent();
    QImage scratch(glyph.advance + 3 * margin, 3 * margin, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(margin, margin + metrics.ascent(), shown);
    }
    int left = scratch.width(), top = scratch.height(), right = -1, bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        for (int x = 0; x < scratch.width(); ++x) {
            if (scratch.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return glyph;
    glyph.left = left - margin;
    glyph.top = top - margin;
    glyph.width = right - left + 1;
    glyph.height = bottom - top + 1;
    if (glyph.width > 32 || glyph.advance > 127 || glyph.left < -128 || glyph.top < -128)
        throw std::runtime_error("a glyph does not fit the table's fields");
    for (int y = top; y <= bottom; ++y) {
        quint32 bits = 0;
        for (int x = left; x <= right; ++x) {
            if (scratch.pixel(x, y) != qRgb(255, 255, 255))
                bits |= quint32{1} << (x - left);
        }
        glyph.rows.push_back(bits);
    }
    return glyph;
}

QString characterComment(char16_t code)
{
    if (code == u'\uFFFD')
        return QStringLiteral("replacement");
    return QStringLiteral("'%1'").arg(QChar{code});
}

QString hex(quint32 value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

void writeFont(QTextStream &out, int index, const CanvasFont &font, const std::vector<char16_t> &codes)
{
    const QString face = QString::fromStdU16String(font.face);
    const int pixels = -font.height;
    const QFont qtFont = makePixelFont(face, pixels, font.bold, font.underline);
    std::vector<Glyph> glyphs;
    for (const char16_t code : codes)
        glyphs.push_back(renderGlyph(qtFont, code));

    out << "\n// " << substituteFace(face) << ", " << pixels << " pixels" << (font.bold ? ", bold" : "")
        << (font.underline ? ", underlined" : "") << "\n";
    out << "constexpr std::uint32_t rows" << index << "[] = {\n";
    for (const Glyph &glyph : glyphs) {
        if (glyph.rows.empty())
            continue;
        QStringList values;
        for (const quint32 row : glyph.rows)
            values << hex(row);
        out << "    " << values.join(QStringLiteral(", ")) << ",  // " << characterComment(glyph.code) << "\n";
    }
    out << "};\n";
    out << "constexpr BakedGlyph glyphs" << index << "[] = {\n";
    int firstRow = 0;
    for (const Glyph &glyph : glyphs) {
        out << "    {" << hex(glyph.code) << ", " << glyph.advance << ", " << glyph.left << ", " << glyph.top << ", "
            << glyph.width << ", " << glyph.height << ", " << firstRow << "},  // " << characterComment(glyph.code)
            << "\n";
        firstRow += glyph.height;
    }
    out << "};\n";
}

} // namespace

QString bakedGlyphSource()
{
    const std::vector<char16_t> codes = charactersToBake();
    QString source;
    QTextStream out(&source);
    out << "// Generated by oscilora_bakeglyphs (drawing/qt/glyphbaker.cpp) from Qt's rendering of\n"
           "// the fonts of fonts-liberation 1.07 and fonts-dejavu-core; do not edit.\n"
           "#include \"drawing/bakedfont.h\"\n\n"
           "namespace {\n";
    int index = 0;
    for (const CanvasFont &font : fontsToBake)
        writeFont(out, index++, font, codes);

    out << "\nconstexpr BakedFont fonts[] = {\n";
    index = 0;
    for (const CanvasFont &font : fontsToBake) {
        const QString face = QString::fromStdU16String(font.face);
        const QFontMetrics metrics(makePixelFont(face, -font.height, font.bold, font.underline));
        out << "    {u\"" << substituteFace(face) << "\", " << -font.height << ", " << (font.bold ? "true" : "false")
            << ", " << (font.underline ? "true" : "false") << ", " << metrics.ascent() << ", " << metrics.descent()
            << ", glyphs" << index << ", rows" << index << "},\n";
        ++index;
    }
    out << "};\n\n"
           "} // namespace\n\n"
           "std::span<const BakedFont> bakedFonts()\n"
           "{\n"
           "    return fonts;\n"
           "}\n";
    return source;
}
