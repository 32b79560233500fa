/*
 * Keeps a layer's bounds and pixels in step. Pixels lie row by row from the top left corner of the
 * bounds, so a change of size rebuilds them, while a shift touches only the bounds. Empty bounds
 * are the neutral start from which unions are gathered.
 */
#include "bake/layer.hpp"

#include <algorithm>

#include "bake/expression.hpp"
#include "bake/source.hpp"

namespace driftpop::bake {

Bounds Bounds::around(const std::vector<Vec2>& points, double margin) {
    Bounds all;
    for (const Vec2 point : points) {
        const int x = whole(point.x);
        const int y = whole(point.y);
        // Growing by at least 1 keeps a lone point from being an empty rectangle, which `joined`
        // would ignore. Point 10, 5 with margin 2 gives 7, 2, 13, 8.
        all = all.joined(Bounds{x, y, x, y}.grown(whole(std::max(margin, 0.0)) + 1));
    }
    return all;
}

Bounds Bounds::joined(const Bounds& other) const {
    // An empty rectangle must not count, or its zeros would stretch the union to the origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Layer::Layer(const Bounds& bounds) : bounds_(bounds.empty() ? Bounds{} : bounds) {
    constexpr int longest_side = 4096;
    // Checked before the sizes are multiplied: 4096 * 4096 still fits an int.
    if (std::max(bounds_.width(), bounds_.height()) > longest_side) throw Mistake("the drawing is too large");
    pixels_.resize(bounds_.width() * bounds_.height());
}

Layer Layer::page(int width, int height, bool wraps_x, bool wraps_y) {
    Layer layer({0, 0, width, height});
    layer.is_page_ = true;
    layer.wraps_x_ = wraps_x;
    layer.wraps_y_ = wraps_y;
    return layer;
}

void Layer::cover(const Bounds& wanted) {
    if (is_page_) return;
    const Bounds all = bounds_.joined(wanted);
    if (all.width() == bounds_.width() && all.height() == bounds_.height()) return;
    *this = of(all, [&](int x, int y) { return at(x, y); });
}

void Layer::move(int by_x, int by_y) {
    bounds_ = {bounds_.left + by_x, bounds_.top + by_y, bounds_.right + by_x, bounds_.bottom + by_y};
}

Bounds Layer::drawn_bounds() const {
    Bounds drawn;
    bounds_.each([&](int x, int y) {
        // Erasers count as drawn, since they still have an effect when stamped.
        if (at(x, y) != clear) drawn = drawn.joined({x, y, x + 1, y + 1});
    });
    return drawn;
}

// Subtracts no left or top, so a page that wraps has to keep its corner at 0, 0. An axis that does
// not wrap still gives -1 outside, which `at` reads as clear and `set` ignores.
int Layer::wrapped_index(int x, int y) const {
    if (wraps_x_) x = wrapped(x, bounds_.width());
    if (wraps_y_) y = wrapped(y, bounds_.height());
    return bounds_.contains(x, y) ? y * bounds_.width() + x : -1;
}

}  // namespace driftpop::bake
