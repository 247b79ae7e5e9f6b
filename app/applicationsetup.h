#pragma once

#include <QApplication>

#include <memory>

// The application object as the program runs it: no high-DPI scaling (the windows
// are laid out in fixed pixels and drawn pixel for pixel), Qt's texts in Polish, the
// Fusion style, no pixmap cache, the program's name, desktop entry and window icon. argc must
// outlive the application. Null, after one line on standard error, when no
// graphical display is named or its screen has too few colours; when the one
// named cannot be reached, the program ends there with desktopsetup::noDisplayStatus.
std::unique_ptr<QApplication> createApplication(int &argc, char *argv[]);
