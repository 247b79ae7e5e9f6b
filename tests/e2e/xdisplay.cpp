/*
 * Gives tests of real windows a way to wait for the X server, read back its pixels and send input.
 * shownAsPainted repeats shownOnScreen until the picture matches Qt's own rendering of the same
 * place; shownOnScreen settles first and takes its rectangle from devicePlace. The functions keep
 * no state and need Qt's xcb platform: settle ends the process without it.
 */
#include "tests/e2e/xdisplay.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>

namespace xdisplay {

void settle()
{
    QCoreApplication::processEvents();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        qFatal("not on an X display");
    // A request with a reply comes back only after all earlier ones are done.
    xcb_connection_t *connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

QRect devicePlace(const QWidget &widget, QRect area)
{
    // A null rectangle has no width and no height; one with a single zero side is kept as it is.
    if (area.isNull())
        area = widget.rect();
    area.moveTopLeft(widget.mapTo(widget.window(), area.topLeft()));
    const qreal ratio = widget.window()->devicePixelRatioF();
    // At ratio 1.5 an edge at 1 falls on 1.5, the centre of pixel 1, so the first pixel is
    // floor(2.0) = 2. A cast alone would cut negative places towards zero.
    const auto first = [ratio](int at) { return int(std::floor(at * ratio + 0.5)); };
    // right() is the last pixel inside, so the next rectangle's first pixel is found and one taken
    // off. Left 1 and width 3 at ratio 1.5 give pixels 2 to 5.
    return QRect(QPoint(first(area.left()), first(area.top())),
                 QPoint(first(area.right() + 1) - 1, first(area.bottom() + 1) - 1));
}

QImage shownOnScreen(const QWidget &widget, const QRect &area)
{
    settle();
    const QRect place = devicePlace(widget, area);
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    // One request for the whole place, in the window's own device pixels.
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_drawable_t(widget.window()->winId()),
                      int16_t(place.x()), int16_t(place.y()), uint16_t(place.width()),
                      uint16_t(place.height()), ~0u),
        nullptr);
    // The server refuses a place that reaches outside the window, for one.
    if (!reply)
        return {};
    QImage shown;
    // 24 and 32 bits deep windows both hold 32 bits a pixel, blue first.
    if ((reply->depth == 24 || reply->depth == 32)
        && xcb_get_image_data_length(reply) == place.width() * place.height() * 4) {
        // This QImage only borrows the reply's memory, so it is copied before the reply is freed.
        shown = QImage(xcb_get_image_data(reply), place.width(), place.height(), place.width() * 4,
                       QImage::Format_RGB32)
                    .copy();
    }
    std::free(reply);
    return shown;
}

QImage shownAsPainted(const QWidget &widget)
{
    QImage shown;
    const auto painted = [&] {
        shown = shownOnScreen(widget);
        // Painted by the window, with whatever of other controls lies over the widget.
        const QRect area(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
        // Images of different formats compare unequal, hence the conversion to the format
        // shownOnScreen returns.
        return shown == widget.window()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    };
    if (!QTest::qWaitFor(painted, patience))
        qWarning("the X server does not show what the window paints");
    return shown;
}

bool xdotool(const QStringList &arguments)
{
    // xdotool has its own connection, and the server keeps order only within one.
    settle();
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QString windowId(const QWidget &widget)
{
    return QString::number(widget.window()->winId());
}

} // namespace xdisplay
