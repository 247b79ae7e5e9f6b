#pragma once

#include <QFont>
#include <QStringList>
#include <QString>

// Classic Windows face names are mapped to metric-compatible free faces that
// the set-up installs, so text looks the same on every machine.
QString substituteFace(const QString &face);

// A font of the given face; pixelHeight is the character height in pixels
// (the em size, without internal leading).
QFont makeFont(const QString &face, int pixelHeight, bool bold = false, bool underline = false);

// The "Symbol" face shows Latin letters as Greek letters and signs.
bool isSymbolFace(const QString &face);
QString symbolToUnicode(const QString &text);

// Text as it shows in the face: mapped for "Symbol", unchanged otherwise.
QString displayText(const QString &face, const QString &text);
