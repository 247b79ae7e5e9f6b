#include "drawing/plot.h"

#include "drawing/canvas.h"
#include "drawing/chartframe.h"

#include <string>

namespace {

using namespace chartframe;

// A grid line every 10 degrees.
constexpr int gridRows = 10 * pixelsPerDegree;

std::u16string decimal(int value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

void drawGrid(Canvas &tlo)
{
    tlo.setPenColor(colors::clSilver);
    tlo.setBrushColor(colors::clSilver);
    for (int row = top + gridRows; row < bottom; row += gridRows) {
        tlo.moveTo(left + 1, row);
        tlo.lineTo(right - 1, row);
    }
    for (int column = left + pixelsPerSecond; column <= right; column += pixelsPerSecond) {
        tlo.moveTo(column, top + 1);
        tlo.lineTo(column, bottom - 1);
    }
}

// The axes' labels are pixels of the picture, the same in every language:
// they are not in the text catalogue.
void drawLabels(Canvas &tlo)
{
    for (int j = 0; j * gridRows <= bottom - top; ++j)
        tlo.textOut(10, top + j * gridRows - 6, decimal(maxDegrees - 10 * j));
    for (int k = 0; k <= 9; ++k)
        tlo.textOut(left + k * pixelsPerSecond - 3, bottom + 5, decimal(k));
    tlo.textOut(right - 6, bottom + 5, u"10");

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
    Canvas tlo(width, height);
    tlo.setPenColor(colors::clBtnFace);
    tlo.setBrushColor(colors::clBtnFace);
    tlo.rectangle(0, 0, width, height);

    tlo.setBrushColor(colors::clWhite);
    tlo.setPenColor(colors::clBlack);
    tlo.rectangle(left, top, right, bottom);

    drawGrid(tlo);

    tlo.setPenColor(colors::clBlack);
    tlo.setBrushColor(colors::clBtnFace);
    tlo.moveTo(left, zeroRow);
    tlo.lineTo(right, zeroRow);

    drawLabels(tlo);

    wykres2.draw(0, 0, tlo);
}

void extendTrace(Canvas &wykres2, TracePoints &points, double czas, double kat, int przebieg)
{
    points.xnowy = chartframe::traceColumn(czas);
    points.ynowy = chartframe::traceRow(kat);

    // The first tick of a run (or the one that ended it) only sets the start point,
    // one pixel right of the axis.
    if (czas == 0) {
        points.xstary = points.xnowy + 1;
        points.ystary = points.ynowy;
        return;
    }

    wykres2.setPenWidth(2);
    if (const std::optional<Rgb> colour = chartframe::runColour(przebieg))
        wykres2.setPenColor(*colour);
    wykres2.moveTo(points.xstary, points.ystary);
    wykres2.lineTo(points.xnowy, points.ynowy);
    points.xstary = points.xnowy;
    points.ystary = points.ynowy;
}
