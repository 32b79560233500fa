#pragma once

#include "engine/short_list.hpp"
#include "hero/one_way_platform.hpp"
#include "pickups/layer_owner.hpp"

namespace driftpop {

/// Fades a hidden layer in while raising it into place, then makes the platforms that it pictures.
class LayerReveal : public LayerOwner {
public:
    struct Platform {
        const KindOf<OneWayPlatform>* kind = nullptr;
        Vec2 at;  ///< its top-left corner in the room
    };
    struct Constants {
        std::string_view layer;
        ShortList<Platform, 6> platforms;
    };

    static constexpr KindDef def(int depth);
    /// Null for a kind that is no reveal.
    static const Constants* row_of(const Kind& kind);

    explicit LayerReveal(const Constants& row) : LayerOwner(row.layer), row_(row) {}

    void create() override { alpha = 0; }
    void step() override;
    void draw(Canvas& canvas) override { draw_layer(canvas, {0, yoffset}); }

private:
    const Constants& row_;
    double yoffset = cell;  ///< units below its place
    Handle<> am;            ///< one of its platforms, once they stand
};

namespace kind {
/// Parent of every reveal.
extern const KindOf<LayerReveal> layer_reveal;

// Those that coin bricks start.
extern const KindOf<LayerReveal> trap_brick_draw_tiles;
extern const KindOf<LayerReveal> trap_brick_draw_tiles1;
extern const KindOf<LayerReveal> trap_brick_draw_tiles11;
extern const KindOf<LayerReveal> trap_brick_draw_tiles13;
extern const KindOf<LayerReveal> trap_brick_draw_tiles17;
}  // namespace kind

constexpr KindDef LayerReveal::def(int depth) {
    return {.parent = &kind::layer_reveal, .depth = depth};
}

}  // namespace driftpop
