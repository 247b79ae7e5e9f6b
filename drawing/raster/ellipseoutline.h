#pragma once

#include "drawing/geometry.h"

#include <vector>

// Outline pixels of the ellipse inscribed in the box left <= x < left + width,
// top <= y < top + height (both at least 3): an integer midpoint walk (Zingl's
// algorithm) on the axes width - 1 and height - 1, mirrored into the four quadrants.
//
// The pixels are listed counter-clockwise as seen on screen, quadrant by quadrant,
// starting from the right-most pixel of row top + height - 1 - height / 2; each
// quadrant has the same number of positions, so a pixel on a seam between two
// quadrants may be listed twice.
class EllipseOutline {
public:
    EllipseOutline(int left, int top, int width, int height);

    int size() const { return 4 * static_cast<int>(m_steps.size()); }
    Point point(int position) const;

    // The positions an arc counter-clockwise from the ray through `start` to the
    // ray through `end` runs through: first ... last - 1, with last possibly past
    // size() (positions wrap round).
    struct Span {
        int first;
        int last;
    };
    Span arcSpan(Point start, Point end) const;

private:
    // One step of the walk: the columns of the left and right half, the rows of
    // the lower and upper half.
    struct Step {
        int xLeft, xRight, yLower, yUpper;
    };

    // Direction of a position from the centre of its quadrant, y pointing up.
    Point direction(int position) const;
    Point rayDirection(Point p) const;
    int positionOnRay(Point ray) const;

    std::vector<Step> m_steps;
    Point m_centre;       // (left + width / 2, top + height / 2)
    Point m_upperLeft;    // the centre mirrored for the left and upper halves
};
