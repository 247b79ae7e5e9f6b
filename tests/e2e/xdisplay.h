#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

// What a test in its own X server (tests/e2e/inxvfb.sh) needs to see and drive
// a window of this process as a user would.
namespace xdisplay {

// Handles every pending event, paints included, and waits until the X server
// has carried out every request of this process.
void settle();

// The pixels of a widget as the X server shows them, read by x11probe.
QImage shownOnScreen(const QWidget &widget);

// Runs xdotool with the arguments (real input through the X server); false
// when it fails.
bool xdotool(const QStringList &arguments);

// The native window of a widget's top-level window, for xdotool.
QString windowId(const QWidget &widget);

} // namespace xdisplay
