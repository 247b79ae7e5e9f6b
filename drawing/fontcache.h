#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

struct CanvasFont;

// A resolved font with its metrics. Resolving a font is slow, and every picture
// is rebuilt on each timer tick, so a font once resolved is kept for the
// life of the program (the program uses a handful).
struct ResolvedFont {
    QFont font;
    QFontMetrics metrics;
    int ascent;
    int descent;
};

const ResolvedFont &resolveFont(const CanvasFont &font);
