#include "widgetfonts.h"

#include "fontfaces.h"

#include <QStringList>

namespace {

std::u16string_view view(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace

QString substituteFace(const QString &face)
{
    return QString::fromStdU16String(substituteFace(view(face)));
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

QString displayText(const QString &face, const QString &text)
{
    return QString::fromStdU16String(displayText(view(face), view(text)));
}
