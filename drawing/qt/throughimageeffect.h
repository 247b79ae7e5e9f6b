#pragma once

#include <QGraphicsEffect>

// Paints a widget and its children into an image of 32 bits per pixel first,
// then onto the window. Qt 6.4 draws the glyphs of unsmoothed fonts straight
// onto a window of 16 bits per pixel with every second row half a line off,
// so every text came out garbled and displaced; into an image they come out
// as on any other screen.
class ThroughImageEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    using QGraphicsEffect::QGraphicsEffect;

    // Gives widget the effect where its screen has fewer than 24 bits per pixel;
    // elsewhere it paints as usual.
    static void installOnShallowScreen(QWidget *widget);

protected:
    void draw(QPainter *painter) override;
};
