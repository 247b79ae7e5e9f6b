#include "drawing/raster/ellipseoutline.h"

namespace {

// Exact comparison of directions (y up) by their angle counter-clockwise from +x,
// in [0, 360 degrees); `fullTurn` counts a direction along +x as 360 degrees.
int quarter(Point v, bool fullTurn)
{
    if (v.x() > 0 && v.y() == 0 && fullTurn)
        return 4;
    if (v.x() > 0 && v.y() >= 0)
        return 0;
    if (v.x() <= 0 && v.y() > 0)
        return 1;
    if (v.x() < 0 && v.y() <= 0)
        return 2;
    if (v.x() >= 0 && v.y() < 0)
        return 3;
    return 0;  // zero vector
}

long long cross(Point a, Point b)
{
    return static_cast<long long>(a.x()) * b.y() - static_cast<long long>(a.y()) * b.x();
}

// -1, 0, 1 as the angle of a is smaller, equal or larger than that of b.
int compareAngles(Point a, bool aFullTurn, Point b)
{
    const int qa = quarter(a, aFullTurn);
    const int qb = quarter(b, false);
    if (qa != qb)
        return qa < qb ? -1 : 1;
    const long long c = cross(a, b);
    return c > 0 ? -1 : (c < 0 ? 1 : 0);
}

} // namespace

EllipseOutline::EllipseOutline(int left, int top, int width, int height)
    : m_centre(left + width / 2, top + height / 2)
    , m_upperLeft(left + width - 1 - width / 2, top + height - 1 - height / 2)
{
    // Zingl's walk over one quadrant, lower-right and upper-right at once, from
    // the middle row towards the bottom/top; err is the error of the next pixel.
    const long long a = width - 1;
    const long long b = height - 1;
    const long long bOdd = b & 1;
    long long dx = 4 * (1 - a) * b * b;
    long long dy = 4 * (bOdd + 1) * a * a;
    long long err = dx + dy + bOdd * a * a;
    const long long stepX = 8 * b * b;
    const long long stepY = 8 * a * a;

    // Room for about one step per pixel along either half axis.
    m_steps.reserve(static_cast<std::size_t>(a / 2 + b / 2 + 2));
    Step s{left, left + static_cast<int>(a), top + static_cast<int>((b + 1) / 2), 0};
    s.yUpper = s.yLower - static_cast<int>(bOdd);
    do {
        m_steps.push_back(s);
        const long long e2 = 2 * err;
        if (e2 <= dy) {
            ++s.yLower;
            --s.yUpper;
            err += dy += stepY;
        }
        if (e2 >= dx) {
            ++s.xLeft;
            --s.xRight;
            err += dx += stepX;
        }
    } while (s.xLeft <= s.xRight);
}

Point EllipseOutline::point(int position) const
{
    const int count = static_cast<int>(m_steps.size());
    const int k = position % count;
    switch (position / count) {
    case 0: {
        const Step &s = m_steps[k];
        return {s.xRight, s.yUpper};
    }
    case 1: {
        const Step &s = m_steps[count - 1 - k];
        return {s.xLeft, s.yUpper};
    }
    case 2: {
        const Step &s = m_steps[k];
        return {s.xLeft, s.yLower};
    }
    default: {
        const Step &s = m_steps[count - 1 - k];
        return {s.xRight, s.yLower};
    }
    }
}

// Each quadrant is measured from its own centre, so the four quadrants are exact
// mirror images of each other.
Point EllipseOutline::direction(int position) const
{
    const Point p = point(position);
    const int count = static_cast<int>(m_steps.size());
    const int quadrant = position / count;
    const int cx = (quadrant == 1 || quadrant == 2) ? m_upperLeft.x() : m_centre.x();
    const int cy = (quadrant <= 1) ? m_upperLeft.y() : m_centre.y();
    return {p.x() - cx, cy - p.y()};
}

Point EllipseOutline::rayDirection(Point p) const
{
    return {p.x() - m_centre.x(), m_centre.y() - p.y()};
}

// The first position at or past the ray, counter-clockwise from +x; a ray in the
// lower half (strictly between 180 and 360 degrees) takes the first position
// strictly past it. Past the last position it wraps to the first.
// The angles of the positions never decrease along the outline, so the position
// is found by bisection.
int EllipseOutline::positionOnRay(Point ray) const
{
    const bool strict = ray.y() < 0;
    const int lastQuadrantStart = 3 * static_cast<int>(m_steps.size());
    const auto before = [&](int position) {
        const int c = compareAngles(direction(position), position >= lastQuadrantStart, ray);
        return c < 0 || (c == 0 && strict);
    };
    int low = 0;
    int high = size();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (before(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return low == size() ? 0 : low;
}

// The arc runs from the position the start ray picks up to the one the end ray
// picks. Rays that pick the same position give the whole ellipse, unless the end
// ray lies a little counter-clockwise of the start ray: that arc is shorter than
// one step of the outline and is empty.
EllipseOutline::Span EllipseOutline::arcSpan(Point start, Point end) const
{
    const Point startRay = rayDirection(start);
    const Point endRay = rayDirection(end);
    const int first = positionOnRay(startRay);
    int last = positionOnRay(endRay);
    if (last == first && cross(startRay, endRay) > 0)
        return {first, first};
    if (last <= first)
        last += size();
    return {first, last};
}
