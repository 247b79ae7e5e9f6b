#include "mainwindow/qt/imageview.h"

#include "mainwindow/qt/nearestpixels.h"
#include "mainwindow/qt/widgetaccessibility.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

bool isWhole(qreal ratio)
{
    return ratio == std::floor(ratio);
}

// The first device pixel whose centre lies after a device coordinate, as Qt
// rounds a widget's edges: a widget at 32.5 starts at 33.
int firstPixelFrom(qreal at)
{
    return int(std::floor(at + 0.5));
}

} // namespace

ImageView::ImageView(Canvas &canvas, QWidget *parent)
    : QWidget(parent)
    , m_canvas(canvas)
{
    setFixedSize(canvas.width(), canvas.height());
    setAttribute(Qt::WA_OpaquePaintEvent);
    installWidgetAccessibility();
}

void ImageView::showChanges()
{
    updateArea(toQRect(m_canvas.takeChangedArea()));
}

void ImageView::showOverlay(const QImage &overlay, const QRect &changed)
{
    m_overlay = overlay;
    updateArea(changed);
}

void ImageView::updateArea(QRect changed)
{
    // At a fractional ratio a canvas pixel's device pixels may reach past its
    // rectangle scaled, into those of its neighbours.
    if (!changed.isEmpty() && !isWhole(devicePixelRatioF()))
        changed = changed.adjusted(-1, -1, 1, 1) & rect();
    update(changed);
}

void ImageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintPicture(painter, event->rect(), canvasImage(m_canvas));
    if (!m_overlay.isNull())
        paintPicture(painter, event->rect(), m_overlay);
}

void ImageView::paintPicture(QPainter &painter, const QRect &area, const QImage &picture)
{
    if (isWhole(devicePixelRatioF())) {
        // Whole blocks: any part scales as the whole would.
        painter.drawImage(area, picture, area);
        return;
    }
    painter.save();
    paintInDevicePixels(painter, area, picture);
    painter.restore();
}

// The picture fills the device pixels whose centres lie in the widget, each
// taking its canvas pixel by nearestSource, however the widget's edges fall
// between device pixels.
void ImageView::paintInDevicePixels(QPainter &painter, const QRect &area, const QImage &picture)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRectF deviceRect = toDevice.mapRect(QRectF(rect()));
    const QPoint topLeft(firstPixelFrom(deviceRect.left()), firstPixelFrom(deviceRect.top()));
    const QRect place(topLeft, QPoint(firstPixelFrom(deviceRect.right()) - 1,
                                      firstPixelFrom(deviceRect.bottom()) - 1));
    const QRect part = toDevice.mapRect(QRectF(area)).toAlignedRect() & place;
    if (part.isEmpty())
        return;
    const QImage pixels = nearestPixels(picture, place.size(), part.translated(-topLeft));
    // Device pixels one to one: undo the scaling, keep the clip.
    painter.setWorldTransform(QTransform::fromTranslate(part.left(), part.top()) * toDevice.inverted());
    painter.drawImage(QPoint(0, 0), pixels);
}
