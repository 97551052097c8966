#pragma once
// Points, sizes and rectangles with the conventions the title's drawing code
// was written against: a rectangle is left, top, right, bottom, and its right
// and bottom edges are exclusive.

#include <algorithm>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect fromSize(Point origin, Size size) {
        return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    }

    friend bool operator==(const Rect&, const Rect&) = default;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    Size size() const { return {width(), height()}; }
    Point topLeft() const { return {left, top}; }
    Point bottomRight() const { return {right, bottom}; }
    Point center() const { return {left + width() / 2, top + height() / 2}; }

    // Empty when it encloses no pixel, whatever its position.
    bool isEmpty() const { return right <= left || bottom <= top; }

    bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect offset(Point d) const { return offset(d.x, d.y); }

    Rect inflate(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }

    // The common part; an all-zero rectangle when there is none.
    Rect intersect(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
        return r.isEmpty() ? Rect{} : r;
    }
    bool intersects(const Rect& o) const { return !intersect(o).isEmpty(); }

    // The smallest rectangle holding both; empty operands take no part, and
    // the union of two empty rectangles is the all-zero rectangle.
    Rect unite(const Rect& o) const {
        if (isEmpty())
            return o.isEmpty() ? Rect{} : o;
        if (o.isEmpty())
            return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }

    // Same rectangle with left <= right and top <= bottom.
    Rect normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    }
};

} // namespace platform
