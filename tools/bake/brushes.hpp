#pragma once

#include <optional>

#include "bake/arguments.hpp"
#include "bake/effects.hpp"
#include "bake/typeface.hpp"

// The statements that draw or retouch without running other statements.
namespace driftpop::bake {

/// What such a statement works with.
struct Stroke {
    const Statement& statement;
    Arguments& arguments;
    const Palette& palette;
    const Typeface& typeface;
    Layer& target;
};

/// Carries out the statement; false if it is none of these.
bool apply_brush(const Stroke& stroke);

/// How a finished drawing is put on a layer: the options of `put`.
class Placement {
public:
    Placement(Arguments& arguments, const Palette& palette);

    /// Puts the drawing's origin, or else its 0,0, at a place.
    void put(Layer& target, Layer drawing, std::optional<Vec2> origin, Vec2 place) const;

private:
    std::optional<InkMap> swaps_;
    std::optional<Vec2> pivot_;
    Vec2 scale_;
    double angle_;
    std::optional<Ink> outline_;
    Blend blend_;
};

}  // namespace driftpop::bake
