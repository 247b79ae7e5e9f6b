/*
 * Renders the glyph tables as source text and writes them to the file named by its argument,
 * returning 1 on failure and 2 on wrong usage.
 */
#include "drawing/qt/glyphbaker.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

// Writes bakedglyphs.cpp: bakeglyphs OUTPUT, with FONTCONFIG_FILE naming the
// package's fonts only (the build's fonts.conf; target bake_glyphs).
int main(int argc, char *argv[])
{
    if (argc != 2 || !qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
        std::fputs("usage: FONTCONFIG_FILE=fonts.conf bakeglyphs OUTPUT\n", stderr);
        return 2;
    }
    // Set before the application object, which chooses its platform plugin on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        // Built before the file is opened, so an exception here leaves an existing output
        // untouched.
        const QByteArray source = bakedGlyphSource().toUtf8();
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(source) != source.size()) {
            std::fprintf(stderr, "bakeglyphs: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bakeglyphs: %s\n", error.what());
        return 1;
    }
    return 0;
}
