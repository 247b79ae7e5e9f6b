#include "drawing/qt/widgetfonts.h"

#include "drawing/fontfaces.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace {

std::u16string_view view(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Whether a screen shows the windows scaled (QT_SCALE_FACTOR, or a Wayland
// output's buffer scale).
bool anyScreenScaled()
{
    if (qGuiApp == nullptr)
        return false;
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() != 1.0)
            return true;
    }
    return false;
}

} // namespace

QString substituteFace(const QString &face)
{
    return QString::fromStdU16String(substituteFace(view(face)));
}

QFont makePixelFont(const QString &face, int pixelHeight, bool bold, bool underline)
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

QFont makeFont(const QString &face, int pixelHeight, bool bold, bool underline)
{
    QFont font = makePixelFont(face, pixelHeight, bold, underline);
    // Aliased glyphs are hinted for the font's own pixel size, which narrows
    // their advances (and a space's) to whole pixels; on a scaled screen Qt
    // places them by those advances but draws them at the device size, full
    // width, so the letters eat the spaces between the words. Unhinted, both
    // come from the outlines.
    if (anyScreenScaled())
        font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString displayText(const QString &face, const QString &text)
{
    return QString::fromStdU16String(displayText(view(face), view(text)));
}
