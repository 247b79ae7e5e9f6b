#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The texts that name the program, its owner and its home page.
namespace productinfo {

QString programTitle();     // "Oscilora", the name the build gives the program
QString desktopId();        // the name of its desktop entry, icons and metainfo
QString seriesLabel();      // "ZORVEL"
QString owner();            // who the terms of use and the copyright name
QString copyrightNotice();

// The home page as the windows show it, and the separate address a click opens.
QString homePageAddress();
QUrl homePageLink();

// Lecture notes the description points to for further reading (row 44 of the text).
QString furtherReading();

// The terms of use of the about window, one entry per line.
QStringList termsOfUse();

} // namespace productinfo
