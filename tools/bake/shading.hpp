#pragma once

#include "bake/layer.hpp"
#include "bake/palette.hpp"

namespace driftpop::bake {

/// The kind of body that a flat mask is lit as. The light comes from the top left.
enum class Form { ball, bevel, sunken, column, log };

struct Shading {
    Form form = Form::bevel;
    int depth = 0;  ///< of a bevel's shadow, in pixels; 0 suits it to the size
    Bounds body;    ///< the whole form, of which the mask may be only a piece
};

/// The mask painted in the three lightest of the tones, or flat if there is only one.
Layer shaded(const Layer& mask, const Tones& tones, const Shading& shading);

enum class Direction { down, across, radial };

/// `blend` is the share of each band that is dithered into the next.
Layer gradient(const Bounds& bounds, const Tones& tones, Direction direction, double blend);
Layer speckles(const Bounds& bounds, const Tones& tones, double density, double seed);

/// Whether an ordered dither that covers `share` of all pixels covers this one.
bool dither_covers(int x, int y, double share);

}  // namespace driftpop::bake
