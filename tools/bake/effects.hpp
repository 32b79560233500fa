#pragma once

#include <bitset>

#include "bake/layer.hpp"
#include "bake/palette.hpp"

namespace driftpop::bake {

/// Which pixels a stamp may change.
struct Blend {
    std::bitset<256> over = std::bitset<256>().set();  ///< the inks that it may cover
    bool erases = false;
    double dither = 1;
};

void stamp(Layer& target, const Layer& drawing, const Blend& blend = {});

/// Scales about the pivot (a negative scale flips), turns about it, and then moves.
struct Transform {
    Vec2 pivot;
    Vec2 scale{1, 1};
    double angle = 0;  ///< degrees
    Vec2 shift;
};

Layer transformed(const Layer& layer, const Transform& transform);
Layer recoloured(const Layer& layer, const InkMap& map);

struct Outline {
    Ink ink = clear;
    bool corners = false;  ///< diagonal neighbours count too
    bool inner = false;    ///< on the drawing's own edge instead of round it
};

void add_outline(Layer& layer, const Outline& outline);
/// Replaces what lies right of `axis` with the image of what lies left of it.
void mirror(Layer& layer, double axis);

}  // namespace driftpop::bake
