#pragma once

class Canvas;

// The pendulum at angle kat (radians, positive with the bob left of the vertical)
// and length `length` (metres): suspension bar, string, vertical line, angle arc,
// the bob with its weight Q and string force N, composed off-screen and copied
// onto wykres1 (160 x 240) in one operation.
void drawPendulum(Canvas &wykres1, double kat, double length);
