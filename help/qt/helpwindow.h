#pragma once

#include <QRect>
#include <QRgb>

#include <string_view>

class QDialog;
class QFont;
class QLabel;
class QPoint;
class QPushButton;
class QSize;
class QString;
class QWidget;
struct WindowLayout;

// Pieces both help windows share.

// The place of the named control in the window's layout.
QRect placeOf(const WindowLayout &layout, std::string_view control);

// A fixed-size dialog window centred on the screen, with a title bar that
// offers the system menu and close only, clBtnFace background and the given
// window font. The owner, if any, is the dialog's parent. Returns the client
// area the controls go on: it fills the window and is painted through an
// image on a screen of fewer than 24 bits per pixel, as a window's own
// children cannot be.
QWidget *setUpHelpWindow(QDialog *window, const QString &caption, const WindowLayout &layout,
                         const QFont &font);

// The decorative strip, sized to its picture, with its top-left corner at topLeft.
QLabel *makeStrip(QWidget *parent, const QPoint &topLeft);

// A one-colour, one-line text at a fixed place; set a little tighter where the
// substitute face would run past the box.
QLabel *makeStaticText(QWidget *parent, const QString &name, const QString &text,
                       const QFont &font, QRgb colour, const QRect &geometry);

// The copyright notice: right-aligned, word-wrapped.
QLabel *makeCopyrightLabel(QWidget *parent, const QString &name, const QRect &geometry);

// "OK" on area: the default button, first in the tab order; closes window with Accepted.
QPushButton *makeOkButton(QDialog *window, QWidget *area, const QRect &geometry);
