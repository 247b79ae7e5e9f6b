#pragma once

#include "drawing/canvas.h"

// The pendulum at angle kat (radians, positive with the bob left of the vertical)
// and length `length` (metres): suspension bar, string, vertical line, angle arc,
// the bob with its weight Q and string force N, composed off-screen and copied
// onto wykres1 (160 x 240) in one operation, replacing the whole picture.
void drawPendulum(Canvas &wykres1, double kat, double length);

// The pendulum picture kept from one drawing to the next. A drawing repaints
// only the box round the parts that move (string, arc, forces, bob and their
// labels) where they were and where they go now, so the picture is the one
// drawPendulum gives while the canvas's changed area is just that box.
class PendulumPicture {
public:
    PendulumPicture();

    Canvas &canvas() { return m_canvas; }  // wykres1; drawn on by nothing else

    void draw(double kat, double length);

private:
    Canvas m_canvas;
    Rect m_moving;  // a box holding the last drawing's moving parts
};
