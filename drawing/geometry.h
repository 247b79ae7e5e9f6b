#pragma once

#include <algorithm>
#include <span>
#include <string_view>

// Integer pixel coordinates, origin at the top-left corner, y growing downwards.
class Point {
public:
    constexpr Point() = default;
    constexpr Point(int x, int y) : m_x(x), m_y(y) {}

    constexpr int x() const { return m_x; }
    constexpr int y() const { return m_y; }

    friend constexpr bool operator==(Point, Point) = default;

private:
    int m_x = 0;
    int m_y = 0;
};

// The pixels x() <= x < x() + width(), y() <= y < y() + height(); empty when
// either size is 0.
class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(int x, int y, int width, int height) : m_x(x), m_y(y), m_width(width), m_height(height) {}

    constexpr int x() const { return m_x; }
    constexpr int y() const { return m_y; }
    constexpr int width() const { return m_width; }
    constexpr int height() const { return m_height; }
    constexpr bool isEmpty() const { return m_width <= 0 || m_height <= 0; }

    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr Rect &operator|=(const Rect &other)
    {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return *this = other;
        const int right = std::max(m_x + m_width, other.m_x + other.m_width);
        const int bottom = std::max(m_y + m_height, other.m_y + other.m_height);
        m_x = std::min(m_x, other.m_x);
        m_y = std::min(m_y, other.m_y);
        m_width = right - m_x;
        m_height = bottom - m_y;
        return *this;
    }

    // The pixels in both; empty when they share none.
    constexpr Rect &operator&=(const Rect &other)
    {
        const int left = std::max(m_x, other.m_x);
        const int top = std::max(m_y, other.m_y);
        const int right = std::min(m_x + m_width, other.m_x + other.m_width);
        const int bottom = std::min(m_y + m_height, other.m_y + other.m_height);
        if (isEmpty() || other.isEmpty() || left >= right || top >= bottom)
            return *this = Rect();
        return *this = Rect(left, top, right - left, bottom - top);
    }

    friend constexpr Rect operator|(Rect a, const Rect &b) { return a |= b; }
    friend constexpr Rect operator&(Rect a, const Rect &b) { return a &= b; }

    friend constexpr bool operator==(const Rect &, const Rect &) = default;

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};

// Where a control lies in its window's client area. A width and height of 0:
// the control takes the size its text needs.
struct ControlPlace {
    std::string_view name;
    Rect place;
};

// A window's client area and its controls, in stacking order, lowest first.
struct WindowLayout {
    std::string_view name;
    int clientWidth;
    int clientHeight;
    std::span<const ControlPlace> controls;

    // The place of the named control; every caller names one of the table's.
    constexpr Rect placeOf(std::string_view control) const
    {
        for (const ControlPlace &entry : controls) {
            if (entry.name == control)
                return entry.place;
        }
        return {};
    }
};
