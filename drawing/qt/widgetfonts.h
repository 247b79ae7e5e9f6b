#pragma once

#include <QFont>
#include <QString>

// The windows' fonts, with the face names the pictures use (fontfaces.h), so
// labels and pictures show the same faces.

// The stand-in family for a classic face name.
QString substituteFace(const QString &face);

// A font of the given face, aliased and hinted to whole pixels as the
// pictures' glyphs are baked; pixelHeight is the character height in pixels
// (the em size, without internal leading).
QFont makePixelFont(const QString &face, int pixelHeight, bool bold = false, bool underline = false);

// A font for the windows: makePixelFont where every screen has one device
// pixel per pixel; on a scaled desktop still aliased, but unhinted.
QFont makeFont(const QString &face, int pixelHeight, bool bold = false, bool underline = false);

// Text as it shows in the face: mapped for "Symbol", unchanged otherwise.
QString displayText(const QString &face, const QString &text);
