#pragma once

#include <QString>

// The source of bakedglyphs.cpp: every font the pictures use, with the pixels of
// each character as Qt renders it without antialiasing, in the window text colour
// on white. Needs a running QGuiApplication; what it renders depends on the
// fonts fontconfig offers, so it runs with the package's fonts only (fonts.conf.in).
QString bakedGlyphSource();
