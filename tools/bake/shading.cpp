/*
 * Turns flat masks into shaded layers and fills bounds with dithered gradients or random speckles,
 * working out each pixel on its own. Shading goes from a pixel to a Light, by its place in the
 * whole body or its nearness to the mask's edge, and from there to a tone. Gradients choose
 * between two neighbouring tones by means of the ordered dither.
 */
#include "bake/shading.hpp"

#include <algorithm>

#include "bake/expression.hpp"

namespace driftpop::bake {
namespace {

/// In steps down from a ramp's lightest tone.
enum Light { lit, plain, dark };

/// A pixel's centre, from -1 to 1 across the bounds.
Vec2 within(const Bounds& bounds, int x, int y) {
    // Pixels stand for their centres, so four pixels across give -0.75, -0.25, 0.25 and 0.75, and
    // never quite -1 or 1.
    const Vec2 offset = Vec2{x + 0.5, y + 0.5} - bounds.middle();
    return {2 * offset.x / bounds.width(), 2 * offset.y / bounds.height()};
}

// Two circles shifted to the top left: inside the small one is the highlight, outside the large
// one the shadow. The ball's middle is 0.53 from the first centre and 0.34 from the second, so it
// is plain.
Light on_ball(Vec2 place) {
    if (distance(place, {-0.32, -0.42}) < 0.4) return lit;
    return distance(place, {-0.2, -0.28}) < 0.98 ? plain : dark;
}

Light on_cylinder(double place) {
    // The highlight stops short of the near edge, which stays plain. Eight pixels across come out
    // as plain, two lit, three plain and two dark.
    if (place > 0.4) return dark;
    return place > -0.76 && place < -0.24 ? lit : plain;
}

/// How many pixels lie between this one and the mask's edge in a direction, counting up to `most`.
int way_to_edge(const Layer& mask, int x, int y, int step_x, int step_y, int most) {
    int way = 0;
    while (way < most && mask.at(x + (way + 1) * step_x, y + (way + 1) * step_y) != clear) ++way;
    return way;
}

/// `shadow_side` is 1 for a shadow at the bottom right, and -1 for one at the top left.
Light on_bevel(const Layer& mask, int x, int y, int depth, int shadow_side) {
    const auto near_edge = [&](int step_x, int step_y, int reach) {
        // A result below reach means that the mask ends within that many pixels. A reach of 1
        // therefore asks whether the very next pixel is clear.
        return way_to_edge(mask, x, y, step_x * shadow_side, step_y * shadow_side, reach) < reach;
    };
    const bool top = near_edge(0, -1, 1), bottom = near_edge(0, 1, 1);
    const bool left = near_edge(-1, 0, 1), right = near_edge(1, 0, 1);
    // A strip one pixel thick has a lit and a shaded edge in the same place, so it gets neither.
    // The order of the tests below settles the corners: the top right is plain, and the bottom
    // left is dark.
    if ((top && bottom) || (left && right)) return plain;
    if (top) return right ? plain : lit;
    if (bottom) return dark;
    if (left) return near_edge(0, 1, depth) ? plain : lit;
    return near_edge(0, 1, depth) || near_edge(1, 0, depth) ? dark : plain;
}

Light light_at(const Layer& mask, int x, int y, const Shading& shading) {
    switch (shading.form) {
        case Form::ball: return on_ball(within(shading.body, x, y));
        case Form::column: return on_cylinder(within(shading.body, x, y).x);
        case Form::log: return on_cylinder(within(shading.body, x, y).y);
        case Form::sunken: return on_bevel(mask, x, y, shading.depth, -1);
        case Form::bevel: break;
    }
    return on_bevel(mask, x, y, shading.depth, 1);
}

}  // namespace

Layer shaded(const Layer& mask, const Tones& tones, const Shading& shading) {
    Shading fitted = shading;
    // The depth follows the whole body and not the mask, so that all pieces of one form get the
    // same shadow. A body of 11 by 30 gets 1, and one of 12 by 12 gets 2.
    if (fitted.depth <= 0) fitted.depth = std::min(shading.body.width(), shading.body.height()) < 12 ? 1 : 2;
    const int lightest = std::ssize(tones) - 1;
    return Layer::of(mask.bounds(), [&](int x, int y) {
        if (mask.at(x, y) == clear) return clear;
        if (lightest == 0) return tones[0];
        // Light counts down from the last tone: of four tones, lit takes index 3, plain 2 and dark
        // 1, and index 0 is not used.
        const Light light = light_at(mask, x, y, fitted);
        // Two tones are a body and its shadow.
        return lightest == 1 ? tones[light == dark ? 0 : 1] : tones[lightest - light];
    });
}

Layer gradient(const Bounds& bounds, const Tones& tones, Direction direction, double blend) {
    const int count = std::ssize(tones);
    return Layer::of(bounds, [&](int x, int y) {
        const Vec2 place = within(bounds, x, y);
        const double along = direction == Direction::radial
                                 ? length(place)
                                 : ((direction == Direction::down ? place.y : place.x) + 1) / 2;
        const int seam = whole(along * count);
        // The share is one half on the seam itself and moves by 1 over a distance of blend. With a
        // blend of 0.5 the dither reaches a quarter of a band to either side. The lower limit
        // keeps a blend of 0 from dividing by zero and gives a hard seam.
        const double share_of_next = 0.5 + (along * count - seam) / std::max(blend, 1e-6);
        // The clamp keeps the outer halves of the first and last bands in range, and also the
        // corners of a radial gradient, where along exceeds 1.
        return tones[std::clamp(dither_covers(x, y, share_of_next) ? seam : seam - 1, 0, count - 1)];
    });
}

Layer speckles(const Bounds& bounds, const Tones& tones, double density, double seed) {
    std::vector<double> keys{seed, 0, 0};
    return Layer::of(bounds, [&](int x, int y) {
        keys[1] = x;
        keys[2] = y;
        const double roll = noise(keys);
        // The one roll decides both whether there is a speckle and which tone it has. At density
        // 0.2 with four tones, a roll of 0.13 gives 0.65 * 4 = 2.6, so tone 2.
        return roll < density ? tones[static_cast<std::size_t>(roll / density * tones.size())] : clear;
    });
}

bool dither_covers(int x, int y, double share) {
    constexpr int order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half makes the ends exact: a share of 0 covers none of the 16 cells, 0.5 covers the
    // eight numbered 0 to 7, and 1 covers all. Shares beyond that range are harmless, and the
    // masking with 3 also wraps negative coordinates.
    return order[y & 3][x & 3] + 0.5 < share * 16;
}

}  // namespace driftpop::bake
