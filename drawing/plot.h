#pragma once

class Canvas;

// The point of the current trace computed in this tick (xnowy, ynowy) and the
// point the next segment starts from (xstary, ystary), in pixels of wykres2.
struct TracePoints {
    int xnowy = 0, ynowy = 0, xstary = 0, ystary = 0;
};

// The empty angle-time chart (frame, grid, zero line, labels), composed off-screen
// and copied onto wykres2 (400 x 250), replacing every trace.
void drawPlotBackground(Canvas &wykres2);

// One segment of the trace of run `przebieg` (1 red, 2 blue, otherwise the pen
// keeps its colour) up to the angle kat (radians) at time czas (seconds), drawn
// straight onto wykres2; at czas == 0 only the start point is set.
void extendTrace(Canvas &wykres2, TracePoints &points, double czas, double kat, int przebieg);
