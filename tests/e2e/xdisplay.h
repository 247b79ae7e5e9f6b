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

// Where a rectangle of a widget lies in its window's device pixels on a scaled
// screen: the pixels whose centres lie inside the rectangle scaled by the
// window's device pixel ratio, a centre on its left or top edge outside (as Qt
// rounds a widget's place). The whole widget when `area` is not given.
QRect devicePlace(const QWidget &widget, QRect area = {});

// The pixels of a widget (or of `area` of it) as the X server shows them, in
// device pixels (devicePlace), read by x11probe.
QImage shownOnScreen(const QWidget &widget, const QRect &area = {});

// How long a test waits for the X server to show a state, in milliseconds:
// long enough for a loaded machine, short of the tests' time limits.
constexpr int patience = 20000;

// The pixels of a widget as the X server shows them once they are what its
// window paints there now: a change reaches the server only with Qt's next
// paint.
// What the server shows after `patience` when they never are.
QImage shownAsPainted(const QWidget &widget);

// Runs xdotool with the arguments (real input through the X server); false
// when it fails.
bool xdotool(const QStringList &arguments);

// The native window of a widget's top-level window, for xdotool.
QString windowId(const QWidget &widget);

} // namespace xdisplay
