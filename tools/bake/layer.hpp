#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.hpp"

namespace driftpop::bake {

/// An index into the palette.
using Ink = std::uint8_t;
constexpr Ink clear = 0;
/// Not a colour: where this is stamped, it clears what was there.
constexpr Ink eraser = 255;

constexpr bool is_drawn(Ink ink) {
    return ink != clear && ink != eraser;
}

/// A rectangle of pixels; `right` and `bottom` lie just outside it.
struct Bounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels that a circle of `margin` round any of the points may touch.
    static Bounds around(const std::vector<Vec2>& points, double margin);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Vec2 middle() const { return {(left + right) / 2.0, (top + bottom) / 2.0}; }
    Bounds grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    Bounds joined(const Bounds& other) const;

    template <typename Visit>
    void each(Visit visit) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) visit(x, y);
        }
    }
};

/// Pixels on a plane that is clear outside the layer's bounds.
class Layer {
public:
    /// A boundless layer, which grows to hold whatever it is asked to `cover`.
    Layer() = default;
    explicit Layer(const Bounds& bounds);
    /// A picture's frame: it never grows, and cuts off or wraps what crosses its edges.
    static Layer page(int width, int height, bool wraps_x, bool wraps_y);

    /// A layer whose pixels are `ink_at(x, y)`.
    template <typename InkAt>
    static Layer of(const Bounds& bounds, InkAt ink_at) {
        Layer layer(bounds);
        auto pixel = layer.pixels_.begin();
        bounds.each([&](int x, int y) { *pixel++ = ink_at(x, y); });
        return layer;
    }

    Ink at(int x, int y) const {
        const int i = index(x, y);
        return i < 0 ? clear : pixels_[i];
    }
    void set(int x, int y, Ink ink) {
        if (const int i = index(x, y); i >= 0) pixels_[i] = ink;
    }
    void cover(const Bounds& wanted);
    void move(int by_x, int by_y);

    bool is_page() const { return is_page_; }
    const Bounds& bounds() const { return bounds_; }
    Bounds drawn_bounds() const;
    const std::vector<Ink>& pixels() const { return pixels_; }

private:
    int index(int x, int y) const {
        if (bounds_.contains(x, y)) return (y - bounds_.top) * bounds_.width() + x - bounds_.left;
        return wraps_x_ || wraps_y_ ? wrapped_index(x, y) : -1;
    }
    int wrapped_index(int x, int y) const;

    Bounds bounds_;
    std::vector<Ink> pixels_;
    bool is_page_ = false;
    bool wraps_x_ = false;
    bool wraps_y_ = false;
};

}  // namespace driftpop::bake
