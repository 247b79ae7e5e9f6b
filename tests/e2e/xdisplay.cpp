#include "xdisplay.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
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
    if (area.isNull())
        area = widget.rect();
    area.moveTopLeft(widget.mapTo(widget.window(), area.topLeft()));
    const qreal ratio = widget.window()->devicePixelRatioF();
    const auto first = [ratio](int at) { return int(std::ceil(at * ratio - 0.5)); };
    return QRect(QPoint(first(area.left()), first(area.top())),
                 QPoint(first(area.right() + 1) - 1, first(area.bottom() + 1) - 1));
}

QImage shownOnScreen(const QWidget &widget, const QRect &area)
{
    settle();
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shown.png"));
    const QRect place = devicePlace(widget, area);
    QProcess probe;
    // The probe reads device pixels: no scaling of its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(QStringLiteral(OSCILORA_X11PROBE),
                {QStringLiteral("save"), windowId(widget), QString::number(place.x()),
                 QString::number(place.y()), QString::number(place.width()),
                 QString::number(place.height()), file});
    if (!probe.waitForFinished(-1) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

QImage shownAsPainted(const QWidget &widget)
{
    QImage shown;
    const auto painted = [&] {
        shown = shownOnScreen(widget);
        // Painted by the window, with whatever of other controls lies over the widget.
        const QRect area(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
        return shown == widget.window()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    };
    if (!QTest::qWaitFor(painted, patience))
        qWarning("the X server does not show what the window paints");
    return shown;
}

bool xdotool(const QStringList &arguments)
{
    settle();
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QString windowId(const QWidget &widget)
{
    return QString::number(widget.window()->winId());
}

} // namespace xdisplay
