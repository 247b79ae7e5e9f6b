#pragma once

#include <QScrollBar>

// A horizontal scroll bar that sets a value: Left and Right step it as its
// arrow buttons do, and a frame round it shows when it has the keyboard focus.
class ValueScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ValueScrollBar(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
