#include "drawing/plot.h"

#include "drawing/canvas.h"
#include "drawing/rounding.h"
#include "model/motionmodel.h"

#include <string>

namespace {

std::u16string decimal(int value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

void drawGrid(Canvas &tlo)
{
    tlo.setPenColor(colors::clSilver);
    tlo.setBrushColor(colors::clSilver);
    for (int i = 1; i <= 5; ++i) {
        tlo.moveTo(31, 30 * i + 20);
        tlo.lineTo(389, 30 * i + 20);
    }
    for (int j = 1; j <= 10; ++j) {
        tlo.moveTo(36 * j + 30, 21);
        tlo.lineTo(36 * j + 30, 199);
    }
}

// The axes' labels are pixels of the picture, the same in every language:
// they are not in the text catalogue.
void drawLabels(Canvas &tlo)
{
    for (int j = 0; j <= 6; ++j)
        tlo.textOut(10, 30 * j + 14, decimal(30 - 10 * j));
    for (int k = 0; k <= 9; ++k)
        tlo.textOut(36 * k + 27, 205, decimal(k));
    tlo.textOut(384, 205, u"10");

    tlo.setFontFace(u"Symbol");
    tlo.setFontSize(10);
    tlo.textOut(30, 0, u"q");
    tlo.setFontFace(u"MS Sans Serif");
    tlo.setFontSize(8);
    tlo.textOut(40, 1, u"[deg]");
    tlo.textOut(197, 220, u"t [sec]");
}

} // namespace

void drawPlotBackground(Canvas &wykres2)
{
    Canvas tlo(400, 250);
    tlo.setPenColor(colors::clBtnFace);
    tlo.setBrushColor(colors::clBtnFace);
    tlo.rectangle(0, 0, 400, 250);

    tlo.setBrushColor(colors::clWhite);
    tlo.setPenColor(colors::clBlack);
    tlo.rectangle(30, 20, 390, 200);

    drawGrid(tlo);

    tlo.setPenColor(colors::clBlack);
    tlo.setBrushColor(colors::clBtnFace);
    tlo.moveTo(30, 110);
    tlo.lineTo(390, 110);

    drawLabels(tlo);

    wykres2.draw(0, 0, tlo);
}

void extendTrace(Canvas &wykres2, TracePoints &points, double czas, double kat, int przebieg)
{
    // 36 pixels per second from x = 30; 3 pixels per degree from y = 110, with the
    // motion model's pi, so a trace starts at 3 A pixels.
    points.xnowy = roundPixel(static_cast<long double>(czas) * 36) + 30;
    points.ynowy = 110 - roundPixel(3 * static_cast<long double>(kat) * 180 / piApprox);

    // The first tick of a run (or the one that ended it) only sets the start point,
    // one pixel right of the axis.
    if (czas == 0) {
        points.xstary = points.xnowy + 1;
        points.ystary = points.ynowy;
        return;
    }

    wykres2.setPenWidth(2);
    if (przebieg == 1)
        wykres2.setPenColor(colors::clRed);
    else if (przebieg == 2)
        wykres2.setPenColor(colors::clBlue);
    wykres2.moveTo(points.xstary, points.ystary);
    wykres2.lineTo(points.xnowy, points.ynowy);
    points.xstary = points.xnowy;
    points.ystary = points.ynowy;
}
