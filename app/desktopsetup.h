#pragma once

#include <QCoreApplication>

// What the program asks of the desktop, around the creation of the application object.
namespace desktopsetup {

// The exit status of a start with no display to show the window on, one that
// cannot be reached or one that cannot show it (1 is the status of "Koniec").
inline constexpr int noDisplayStatus = 2;

// Whether a graphical display is named: the platforms that need a display
// server have one in DISPLAY or WAYLAND_DISPLAY; any other one chosen in
// QT_QPA_PLATFORM (offscreen, vnc, ...) finds its own output.
bool displayNamed();

// Before the application object: false, after one line on standard error, when
// no graphical display is named (Qt would abort). Also fixes the rules
// that have to be in place before that object: the windows are laid out in
// fixed pixels and drawn pixel for pixel, whatever the desktop's dots per inch.
bool prepare();

// While it lives, around the creation of the application object: when Qt
// cannot connect to the display it chose, the program ends with noDisplayStatus
// after one line on standard error naming what it tried (or the platform
// asked for, when Qt has none of that name), instead of Qt's own English text
// and an abort. Qt's other messages in that time are passed on
// when it ends.
class ConnectionGuard {
public:
    ConnectionGuard();
    ~ConnectionGuard();

    ConnectionGuard(const ConnectionGuard &) = delete;
    ConnectionGuard &operator=(const ConnectionGuard &) = delete;
};

// After it: false, after one line on standard error, when the screen shows
// fewer than 16 bits per pixel, where Qt cannot paint a window (it would crash).
bool screenDeepEnough();

// After it: whether the platform shows windows to someone; offscreen and
// minimal show them to nobody, so a box there would wait for good.
bool windowsSeen();

// After it: Qt's own texts (the text boxes' context menus, standard buttons)
// in Polish, like the rest of the interface, whatever the system locale.
void installQtTranslations(QCoreApplication &application);

// After the event loop has ended: on Wayland, ends the process with status at
// once, output flushed. There Qt 6.4 can hang for good while it disconnects
// (its two threads that read the display's events can end up waiting on each
// other), and nothing is left to save. Elsewhere it returns, and the
// application object is destroyed as usual (on X that hands a copied text to
// the clipboard manager).
void endNowOnWayland(int status);

} // namespace desktopsetup
