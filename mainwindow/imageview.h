#pragma once

#include "canvas.h"

#include <QWidget>

// A fixed-size view that shows a persistent picture; drawing on its canvas
// stays visible until drawn over.
class ImageView : public QWidget {
    Q_OBJECT
public:
    ImageView(int width, int height, QWidget *parent);

    Canvas &canvas() { return m_canvas; }
    const Canvas &canvas() const { return m_canvas; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Canvas m_canvas;
};
