/*
 * Works on layers pixel by pixel: stamps one on another, turns and scales, recolours, outlines and
 * mirrors. `transformed` and `recoloured` return a new layer, while the others change the one they
 * are given and first let it cover the area they write to.
 */
#include "bake/effects.hpp"

#include "bake/expression.hpp"
#include "bake/shading.hpp"

namespace driftpop::bake {
namespace {

/// The ink at a point, with stair steps read as the slopes they stand for, so that they survive a turn.
Ink smooth_sample(const Layer& layer, Vec2 point) {
    const int x = whole(point.x - 0.5);
    const int y = whole(point.y - 0.5);
    const Vec2 offset = point - Vec2{x + 0.5, y + 0.5};
    // The point lies in a corner of its pixel, outside the diamond that joins the middles of the
    // sides. At an offset of 0.4, 0.3 the right and lower neighbours are compared: if they share
    // an ink that the left and upper ones lack, a slope cuts this corner, and their ink wins.
    if (std::abs(offset.x) + std::abs(offset.y) > 0.5) {
        const int side_x = offset.x < 0 ? -1 : 1;
        const int side_y = offset.y < 0 ? -1 : 1;
        const Ink beside = layer.at(x + side_x, y);
        if (beside == layer.at(x, y + side_y) && beside != layer.at(x - side_x, y) &&
            beside != layer.at(x, y - side_y)) {
            return beside;
        }
    }
    return layer.at(x, y);
}

}  // namespace

void stamp(Layer& target, const Layer& drawing, const Blend& blend) {
    target.cover(drawing.bounds());
    drawing.bounds().each([&](int x, int y) {
        const Ink ink = drawing.at(x, y);
        if (ink == clear || !blend.over[target.at(x, y)]) return;
        if (blend.dither < 1 && !dither_covers(x, y, blend.dither)) return;
        // The eraser becomes clear here, so it is not itself written to the target.
        target.set(x, y, blend.erases || ink == eraser ? clear : ink);
    });
}

Layer transformed(const Layer& layer, const Transform& transform) {
    const auto [pivot, scale, angle, shift] = transform;
    // Whole steps only: a drawing that merely moves must keep its pixels.
    const int shift_x = whole(shift.x);
    const int shift_y = whole(shift.y);
    if (scale == Vec2{1, 1} && angle == 0) {
        Layer moved = layer;
        moved.move(shift_x, shift_y);
        return moved;
    }
    // Nothing would be left to see, and the sampling below divides by the scale.
    if (scale.x == 0 || scale.y == 0) return {};

    std::vector<Vec2> corners;
    const Bounds& from = layer.bounds();
    for (const int x : {from.left, from.right}) {
        for (const int y : {from.top, from.bottom}) {
            corners.push_back(pivot + turned({(x - pivot.x) * scale.x, (y - pivot.y) * scale.y}, angle));
        }
    }
    const bool slanted = std::fmod(angle, 90) != 0;
    const Vec2 right = polar(-angle, 1);
    const Vec2 down = polar(90 - angle, 1);
    // Goes backwards from each pixel of the result to the point it came from, so that enlarging
    // leaves no holes. At scale 2 about 0, pixel 3 has its centre at 3.5, which leads to 1.75 and
    // so to pixel 1.
    Layer result = Layer::of(Bounds::around(corners, 0), [&](int x, int y) {
        const Vec2 offset = right * (x + 0.5 - transform.pivot.x) + down * (y + 0.5 - transform.pivot.y);
        const Vec2 point = transform.pivot + Vec2{offset.x / transform.scale.x, offset.y / transform.scale.y};
        return slanted ? smooth_sample(layer, point) : layer.at(whole(point.x - 0.5), whole(point.y - 0.5));
    });
    result.move(shift_x, shift_y);
    return result;
}

Layer recoloured(const Layer& layer, const InkMap& map) {
    Layer result = layer;
    layer.bounds().each([&](int x, int y) { result.set(x, y, map[layer.at(x, y)]); });
    return result;
}

void add_outline(Layer& layer, const Outline& outline) {
    layer.cover(layer.bounds().grown(1));
    // Neighbours are looked up in this copy; otherwise fresh outline pixels would count as drawn
    // and the outline would spread.
    const Layer before = layer;
    const auto across_edge = [&](int x, int y) { return is_drawn(before.at(x, y)) != outline.inner; };
    before.bounds().each([&](int x, int y) {
        if (across_edge(x, y)) return;
        const bool beside =
            across_edge(x - 1, y) || across_edge(x + 1, y) || across_edge(x, y - 1) || across_edge(x, y + 1);
        if (beside || (outline.corners && (across_edge(x - 1, y - 1) || across_edge(x + 1, y - 1) ||
                                           across_edge(x - 1, y + 1) || across_edge(x + 1, y + 1)))) {
            layer.set(x, y, outline.ink);
        }
    });
}

void mirror(Layer& layer, double axis) {
    // Pixel x is paired with `span` - 1 - x. An axis of 4.5 gives 9, so 5 copies 3, and 4 stays as
    // the middle. The pixels read lie left of those written, so no copy is needed.
    const int span = whole(2 * axis);
    const Bounds before = layer.bounds();
    layer.cover({before.left, before.top, span - before.left, before.bottom});
    layer.bounds().each([&](int x, int y) {
        if (2 * x >= span) layer.set(x, y, layer.at(span - 1 - x, y));
    });
}

}  // namespace driftpop::bake
