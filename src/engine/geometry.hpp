#pragma once

#include <cmath>
#include <numbers>

namespace driftpop {

/// A point or a displacement. Y grows downward.
struct Vec2 {
    constexpr Vec2() = default;
    constexpr Vec2(double x, double y) : x(x), y(y) {}

    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, double factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 v, double divisor) { return {v.x / divisor, v.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline double length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline double distance(Vec2 a, Vec2 b) {
    return length(b - a);
}

/// The displacement of length `step` from `from` straight toward `to`; none when the two coincide.
inline Vec2 step_toward(Vec2 from, Vec2 to, double step) {
    const double way = distance(from, to);
    return way > 0 ? (to - from) * (step / way) : Vec2{};
}

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The displacement of length `radius` at an angle. 0 degrees points right and 90 down.
inline Vec2 polar(double degrees, double radius) {
    return {std::cos(radians(degrees)) * radius, std::sin(radians(degrees)) * radius};
}

/// `v` turned clockwise, as seen on the screen.
inline Vec2 turned(Vec2 v, double degrees) {
    const Vec2 unit = polar(degrees, 1);
    return {v.x * unit.x - v.y * unit.y, v.x * unit.y + v.y * unit.x};
}

/// A collision box. Its edges are inclusive: one cell is {0, 0, 15, 15}.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr double width() const { return right - left + 1; }
    constexpr double height() const { return bottom - top + 1; }
    constexpr Vec2 middle() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Box moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

/// Each edge of a box stands for a row of pixels, which reaches half a unit to either side of it.
constexpr bool overlap(const Box& a, const Box& b) {
    return a.right >= b.left - 0.5 && a.left < b.right + 0.5 &&  //
           a.bottom >= b.top - 0.5 && a.top < b.bottom + 0.5;
}

/// An area given by its top-left corner and its size: a view, a touch key, something drawn.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Vec2 corner() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr void move_to(Vec2 corner) { *this = {corner.x, corner.y, width, height}; }
    /// Points on an edge are inside.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    /// Points on an edge are outside.
    constexpr bool surrounds(Vec2 p) const { return p.x > x && p.x < right() && p.y > y && p.y < bottom(); }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Line {
    Vec2 from;
    Vec2 to;
};

struct Circle {
    Vec2 centre;
    double radius = 0;
};

/// The side of one cell of the level grid, in units.
constexpr int cell = 16;

}  // namespace driftpop
