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

// Moves `value` by the least that puts [value, value + length) inside [low, high).
int clampedStart(int value, int length, int low, int high)
{
    return std::max(low, std::min(value, high - length));
}

// The companion beside a main window's frame with its left edge at `left`, as
// high as wanted where the area allows, its top level with the main window's
// where it fits.
QRect besideAt(const QRect &available, const QRect &main, int left, QSize size)
{
    const int height = std::min(size.height(), available.height());
    return QRect(left, clampedStart(main.top(), height, available.top(), available.bottom() + 1), size.width(),
                 height);
}

// The companion below a main window's frame whose top edge is at `mainTop`.
QRect below(const QRect &available, const QRect &main, int mainTop, QSize size)
{
    const int width = std::min(size.width(), available.width());
    return QRect(clampedStart(main.left(), width, available.left(), available.right() + 1),
                 mainTop + main.height(), width, size.height());
}

int area(QSize size)
{
    return size.width() * size.height();
}

} // namespace

CompanionPlace companionPlace(const QRect &available, const QRect &main, QSize wanted, QSize minimum)
{
    if (available.right() - main.right() >= wanted.width())
        return {main.topLeft(), besideAt(available, main, main.right() + 1, wanted)};
    if (main.left() - available.left() >= wanted.width())
        return {main.topLeft(), besideAt(available, main, main.left() - wanted.width(), wanted)};
    if (available.width() - main.width() >= wanted.width()) {
        const int left = available.right() + 1 - wanted.width() - main.width();
        return {QPoint(left, main.top()), besideAt(available, main, left + main.width(), wanted)};
    }
    if (available.bottom() - main.bottom() >= wanted.height())
        return {main.topLeft(), below(available, main, main.top(), wanted)};
    if (available.height() - main.height() >= wanted.height()) {
        const int top = available.bottom() + 1 - wanted.height() - main.height();
        return {QPoint(main.left(), top), below(available, main, top, wanted)};
    }
    // A small screen: the main window to one edge, the companion in the strip it leaves.
    const QRect side = besideAt(available, main, available.left() + main.width(),
                                QSize(std::min(wanted.width(), available.width() - main.width()), wanted.height()));
    const QRect under = below(available, main, available.top(),
                              QSize(wanted.width(), std::min(wanted.height(), available.height() - main.height())));
    const bool sideShowsMore = area(side.size()) >= area(under.size());
    const QRect strip = sideShowsMore ? side : under;
    if (strip.width() >= minimum.width() && strip.height() >= minimum.height())
        return {sideShowsMore ? QPoint(available.left(), main.top()) : QPoint(main.left(), available.top()), strip};
    const QSize size = minimum.boundedTo(available.size());
    return {main.topLeft(), QRect(QPoint(available.right() + 1 - size.width(), available.top()), size)};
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
