/*
 * Builds the parts the help windows have in common. A dialog's constructor calls setUpHelpWindow
 * first, then hands the returned area to the make functions as the parent of its strip, labels and
 * button. Each widget is created with a parent, so Qt deletes it together with the window and the
 * returned pointers own nothing.
 */
#include "help/qt/helpwindow.h"

#include "drawing/geometry.h"

#include "drawing/colors.h"
#include "drawing/qt/throughimageeffect.h"
#include "drawing/qt/widgetfonts.h"
#include "help/helpwindowtext.h"
#include "help/qt/productinfo.h"
#include "resources/qt/resourcepaths.h"
#include "text/qt/toqstring.h"

#include <QDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

// The free faces that stand in for the classic ones run a little wider: tighten
// the letter spacing just enough for a one-line text to stay inside its box.
QFont fitToWidth(const QFont &font, const QString &text, int width)
{
    // Measures where the ink ends, counted from the text's origin, rather than the advance width.
    const qreal inkRight = QFontMetricsF(font).boundingRect(text).right();
    // A single character has no gap to narrow, and the test also keeps the divisor below from
    // being zero.
    if (inkRight <= width || text.size() < 2)
        return font;
    QFont tighter = font;
    // The overrun is rounded up and spread over the gaps between letters: ink ending at 100.4 in a
    // box 95 wide, with 10 letters, gives -6 / 9, about -0.67 pixel a gap.
    tighter.setLetterSpacing(QFont::AbsoluteSpacing,
                             -std::ceil(inkRight - width) / (text.size() - 1));
    return tighter;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                  QRgb colour, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette colours = label->palette();
    // WindowText is the palette role QLabel draws plain text with.
    colours.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(colours);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

} // namespace

QRect placeOf(const WindowLayout &layout, std::string_view control)
{
    const Rect place = layout.placeOf(control);
    return QRect(place.x(), place.y(), place.width(), place.height());
}

QWidget *setUpHelpWindow(QDialog *window, const QString &caption, const WindowLayout &layout,
                         const QFont &font)
{
    const QSize clientSize(layout.clientWidth, layout.clientHeight);
    window->setWindowTitle(caption);
    // CustomizeWindowHint switches off the default title bar hints, so just the parts named beside
    // it are asked for.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFont(font);

    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(colors::clBtnFace));
    colours.setColor(QPalette::Button, QColor::fromRgb(colors::clBtnFace));
    window->setPalette(colours);

    window->setFixedSize(clientSize);

    // Centred on the screen, not over the owner. The frame is not known before
    // the window is shown, so the client area is centred; the frame's sides
    // are equal, its title bar sticks out at the top. Placing the window keeps
    // QDialog from moving it over its parent.
    const QScreen *screen = window->parentWidget() != nullptr ? window->parentWidget()->screen()
                                                              : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->geometry();
        // The area's own origin is added so that the window lands on the right one of several
        // monitors. A client area of 396 by 265 on a 1920 by 1080 screen at (0, 0) goes to (762,
        // 407).
        window->setGeometry(area.x() + (area.width() - clientSize.width()) / 2,
                            area.y() + (area.height() - clientSize.height()) / 2,
                            clientSize.width(), clientSize.height());
    }

    auto *area = new QWidget(window);
    area->setGeometry(QRect(QPoint(0, 0), clientSize));
    ThroughImageEffect::installOnShallowScreen(area);
    return area;
}

QLabel *makeStrip(QWidget *parent, const QPoint &topLeft)
{
    auto *strip = new QLabel(parent);
    strip->setObjectName(QStringLiteral("Image1"));
    const QPixmap picture(resourcepaths::strip());
    strip->setPixmap(picture);
    // A picture that cannot be loaded has size 0 by 0, so the strip then takes up no room.
    strip->setGeometry(QRect(topLeft, picture.size()));
    return strip;
}

QLabel *makeStaticText(QWidget *parent, const QString &name, const QString &text,
                       const QFont &font, QRgb colour, const QRect &geometry)
{
    // The spacing is worked out once, for this text and font; changing either on the label later
    // needs a new fit.
    return makeLabel(parent, name, text, fitToWidth(font, text, geometry.width()), colour,
                     geometry);
}

QLabel *makeCopyrightLabel(QWidget *parent, const QString &name, const QRect &geometry)
{
    QLabel *label = makeLabel(parent, name, productinfo::copyrightNotice(),
                              makeFont(QStringLiteral("Arial"), 11), colors::clWindowText,
                              geometry);
    // Replaces the left alignment set by makeLabel. The notice wraps where it is too long, so it
    // is not tightened as the one-line texts are.
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QPushButton *makeOkButton(QDialog *window, QWidget *area, const QRect &geometry)
{
    auto *button = new QPushButton(toQString(helpwindowtext::okButton()), area);
    button->setObjectName(QStringLiteral("OKButton"));
    button->setGeometry(geometry);
    button->setDefault(true);
    // Asked for before the window is shown, the focus takes effect when the window becomes active.
    button->setFocus();
    QObject::connect(button, &QPushButton::clicked, window, &QDialog::accept);
    return button;
}
