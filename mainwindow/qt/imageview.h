#pragma once

#include "drawing/canvas.h"
#include "drawing/qt/canvasimage.h"

#include <QAccessible>
#include <QPainter>
#include <QWidget>

// A fixed-size view that shows a persistent picture, a canvas that outlives it;
// drawing on the canvas stays visible until drawn over.
class ImageView : public QWidget {
    Q_OBJECT
public:
    ImageView(Canvas &canvas, QWidget *parent);

    Canvas &canvas() { return m_canvas; }
    const Canvas &canvas() const { return m_canvas; }

    // What the picture is to a screen reader: a picture (Graphic) or a chart.
    QAccessible::Role accessibleRole() const { return m_role; }
    void setAccessibleRole(QAccessible::Role role) { m_role = role; }

    // Repaints exactly what was drawn on the canvas since the last call.
    void showChanges();

    // A picture shown over the canvas, on the screen only, never in the
    // canvas's pixels: 32-bit with alpha, the canvas's size, transparent where
    // the canvas shows through, scaled as the canvas is. A null image shows
    // none. `changed` is where it differs from the one shown before.
    void showOverlay(const QImage &overlay, const QRect &changed);
    const QImage &overlay() const { return m_overlay; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPicture(QPainter &painter, const QRect &area, const QImage &picture);
    void paintInDevicePixels(QPainter &painter, const QRect &area, const QImage &picture);
    // Asks for a repaint of a changed area, widened at a fractional ratio.
    void updateArea(QRect changed);

    Canvas &m_canvas;
    QImage m_overlay;
    QAccessible::Role m_role = QAccessible::Graphic;
};
