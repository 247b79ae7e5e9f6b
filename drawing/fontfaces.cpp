#include "fontfaces.h"

QString substituteFace(const QString &face)
{
    if (face == u"Arial" || face == u"MS Sans Serif" || face == u"MS Shell Dlg 2")
        return QStringLiteral("Liberation Sans");
    if (face == u"Times New Roman" || face == u"Symbol")
        return QStringLiteral("Liberation Serif");
    if (face == u"Verdana")
        return QStringLiteral("DejaVu Sans");
    return face;
}

QFont makeFont(const QString &face, int pixelHeight, bool bold, bool underline)
{
    QFont font;
    // Only the installed stand-in: every further family costs fontconfig a
    // substitution and a sort at start-up.
    font.setFamilies(QStringList{substituteFace(face)});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

bool isSymbolFace(const QString &face)
{
    return face.compare(u"Symbol", Qt::CaseInsensitive) == 0;
}

QString symbolToUnicode(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 'b': shown += QChar(0x03B2); break;  // beta
        case 'w': shown += QChar(0x03C9); break;  // omega
        case 'q': shown += QChar(0x03B8); break;  // theta
        case '@': shown += QChar(0x2245); break;  // approximately equal
        case '-': shown += QChar(0x2212); break;  // minus sign
        default: shown += c; break;
        }
    }
    return shown;
}

QString displayText(const QString &face, const QString &text)
{
    return isSymbolFace(face) ? symbolToUnicode(text) : text;
}
