/*
 * Notes, through an event filter on the whole application, which objects have been sent a paint
 * event, and runs the event loop until a window's visible widgets are all among them or ten
 * seconds have passed.
 */
#include "bench/app/firstframewatcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

FirstFrameWatcher::FirstFrameWatcher()
{
    qApp->installEventFilter(this);
}

FirstFrameWatcher::~FirstFrameWatcher()
{
    qApp->removeEventFilter(this);
}

bool FirstFrameWatcher::waitForFirstFrame(const QWidget &window)
{
    // Hidden widgets and ones covered entirely by others are never painted.
    QList<const QWidget *> seen{&window};
    // The list is settled before the wait, so a widget shown later is not waited for.
    for (const QWidget *widget : window.findChildren<QWidget *>())
        if (widget->isVisible() && !widget->visibleRegion().isEmpty())
            seen.append(widget);

    const QDeadlineTimer deadline(10000);
    auto allPainted = [&] {
        for (const QWidget *widget : seen)
            if (!m_painted.contains(widget))
                return false;
        return true;
    };
    while (!allPainted()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

bool FirstFrameWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        m_painted.insert(watched);
    // False passes the event on, so the widget still paints.
    return false;
}
