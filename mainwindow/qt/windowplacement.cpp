#include "mainwindow/qt/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint framePosition(const QRect &available, QSize frame)
{
    return available.topLeft() + QPoint(std::max(0, available.width() - frame.width()) / 2,
                                        std::max(0, available.height() - frame.height()) / 2);
}

namespace {

QRect freeArea(const QWidget &window)
{
    const QScreen *screen = window.screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The frame is known only once the window manager has put it round the shown
// window; the window learns of it with the move or the activation that
// follows. Looks once, then goes.
class FramedPlacement : public QObject {
public:
    explicit FramedPlacement(QWidget &window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Show && type != QEvent::WindowActivate)
            return false;
        auto &window = static_cast<QWidget &>(*watched);
        const QRect frame = window.frameGeometry();
        if (frame == window.geometry())
            return false;
        const QRect available = freeArea(window);
        if (!available.isEmpty() && !available.contains(frame))
            window.move(framePosition(available, frame.size()));
        window.removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

void placeOnScreen(QWidget &window)
{
    const QRect available = freeArea(window);
    if (available.isEmpty())
        return;
    window.move(framePosition(available, window.frameGeometry().size()));
    // Wayland compositors place windows themselves.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new FramedPlacement(window);
}
