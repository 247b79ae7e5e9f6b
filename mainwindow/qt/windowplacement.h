#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window with its frame goes on a screen's free area: centred; along a
// side where the frame is larger than the area, at the area's start, so that
// the title bar, the menu bar and the top-left corner stay on the screen and
// as much of the window as fits is seen.
QPoint framePosition(const QRect &available, QSize frame);

// Places a top-level window by framePosition before it shows, and once more
// when the window manager has put its frame round it, if that frame then
// leaves the screen's free area.
void placeOnScreen(QWidget &window);
