/*
 * Shows a canvas at its own fixed size. showChanges schedules a repaint of the area the canvas
 * reports as changed, and paintEvent copies just the exposed rectangle.
 */
#include "imageview.h"

#include "widgetaccessibility.h"

#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(Canvas &canvas, QWidget *parent)
    : QWidget(parent)
    , m_canvas(canvas)
{
    setFixedSize(canvas.width(), canvas.height());
    // Qt then skips clearing the background, so paintEvent must cover every exposed pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installWidgetAccessibility();
}

void ImageView::showChanges()
{
    update(toQRect(m_canvas.takeChangedArea()));
}

void ImageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), canvasImage(m_canvas), event->rect());
}
