#include "drawing/qt/throughimageeffect.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>

void ThroughImageEffect::installOnShallowScreen(QWidget *widget)
{
    const QScreen *screen = widget->screen();
    if (screen != nullptr && screen->depth() < 24)
        widget->setGraphicsEffect(new ThroughImageEffect(widget));
}

void ThroughImageEffect::draw(QPainter *painter)
{
    // The source is rendered into a pixmap that starts out transparent, which
    // makes it an image of 32 bits per pixel whatever the screen.
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    const QTransform transform = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset, pixmap);
    painter->setWorldTransform(transform);
}
