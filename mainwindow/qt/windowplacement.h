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

// Where a companion window's frame goes beside a main window's frame on a
// screen's free area, and where the main window's frame goes to make room.
// Both lie wholly on the area and never overlap, where the area holds them:
// - to the right of the main window, else to its left, where the whole
//   `wanted` frame fits as the main window is;
// - else to its right, the main window moved left just enough, where the
//   area is wide enough for both;
// - else below it, the main window moved up just enough, where the area is
//   high enough for both;
// - else, on a small screen, in the side or bottom strip the main window
//   leaves when moved to the area's left or top edge, whichever shows more of
//   the wanted frame (the companion's contents scroll), if that strip holds
//   `minimum`;
// - else at `minimum` size in the area's top-right corner, over the main
//   window's sliders rather than its chart: nothing else is left.
struct CompanionPlace {
    QPoint main;      // the main window's frame's new top-left corner
    QRect companion;  // the companion's frame
};
CompanionPlace companionPlace(const QRect &available, const QRect &main, QSize wanted, QSize minimum);

// Places a top-level window by framePosition before it shows, and once more
// when the window manager has put its frame round it, if that frame then
// leaves the screen's free area.
void placeOnScreen(QWidget &window);
