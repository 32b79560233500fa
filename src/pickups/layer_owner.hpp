#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// Draws one of the room's named layers, which the room itself leaves out, at its own depth and opacity.
class LayerOwner : public Actor {
public:
    explicit LayerOwner(std::string_view layer_name) : layer_name_(layer_name) {}

    void draw(Canvas& canvas) override { draw_layer(canvas, {}); }

protected:
    /// Draws nothing in a room that lacks the layer.
    void draw_layer(Canvas& canvas, Vec2 shift) const {
        if (!canvas.is_recording()) return;
        if (const Layer* layer = room().layer(layer_name_)) canvas.layer(*layer, shift, alpha);
    }

private:
    std::string_view layer_name_;
};

}  // namespace driftpop
