/*
 * Reveals a hidden layer once a hero is in the room: the layer fades in and rises at the same
 * time, and when it is opaque the platforms of its row are spawned. Each kind carries its own row,
 * a layer name with platform corners, and row_of hands that row back after a look at the kind's
 * parent instead of searching a table.
 */
#include "pickups/layer_reveal.hpp"

#include "hero/hero.hpp"
#include "pickups/kinds.hpp"

namespace driftpop {
namespace {

constexpr double fade_speed = 0.1;  // opacity a frame
constexpr double rise_speed = 1;    // units a frame

constexpr const auto* narrow = &kind::block_jump_on32;
constexpr const auto* medium = &kind::block_jump_on48;
constexpr const auto* wide = &kind::block_jump_on64;

}  // namespace

namespace kind {
// Serves as the parent that row_of compares with; add_layer_reveals does not add it to the
// catalog.
constinit const KindOf<LayerReveal> layer_reveal{"layer_reveal"};

// clang-format off
constinit const KindOf<LayerReveal> trap_brick_draw_tiles{
    "trap_brick_draw_tiles", LayerReveal::def(200), {"trap_brick",
    {{narrow, {1280, 736}}, {narrow, {1280, 608}}, {narrow, {1328, 672}},
     {narrow, {1392, 672}}, {narrow, {1440, 736}}}}};
constinit const KindOf<LayerReveal> trap_brick_draw_tiles1{
    "trap_brick_draw_tiles1", LayerReveal::def(200), {"secret1",
    {{narrow, {1456, 1280}}, {narrow, {1456, 1216}}, {narrow, {1408, 1152}},
     {narrow, {1440, 1088}}}}};
constinit const KindOf<LayerReveal> trap_brick_draw_tiles11{
    "trap_brick_draw_tiles11", LayerReveal::def(200), {"trap_brick_draw_tile",
    {{medium, {3344, 864}}, {medium, {3424, 864}}, {medium, {3344, 768}},
     {medium, {3424, 768}}, {medium, {3344, 672}}, {medium, {3424, 672}}}}};
constinit const KindOf<LayerReveal> trap_brick_draw_tiles13{
    "trap_brick_draw_tiles13", LayerReveal::def(201), {"trap_brick_draw_tiles13",
    {{wide, {2144, 1008}}, {narrow, {2128, 1072}}, {narrow, {2192, 1072}}}}};
constinit const KindOf<LayerReveal> trap_brick_draw_tiles17{
    "trap_brick_draw_tiles17", LayerReveal::def(201), {"trap_brick17",
    {{narrow, {3216, 2416}}, {narrow, {3216, 2480}}}}};
// clang-format on
}  // namespace kind

const LayerReveal::Constants* LayerReveal::row_of(const Kind& kind) {
    // This test is what makes the cast below valid, so a kind of another type must not be given
    // this parent.
    if (kind.def().parent != &kind::layer_reveal) return nullptr;
    return &static_cast<const KindOf<LayerReveal>&>(kind).constants;
}

void LayerReveal::step() {
    if (!find_hero(room())) return;
    if (less(alpha, 1)) {
        // Full opacity takes about ten frames, and the platforms come in a later frame than the
        // last addition.
        alpha += fade_speed;
    } else if (!am) {
        // The handle ends up on the last platform of the row, and while it is set the row is not
        // spawned again.
        for (const Platform& platform : row_.platforms) am = room().spawn(*platform.kind, platform.at, depth);
    }
    // The rise does not depend on the fade and does not hold the platforms back.
    if (yoffset > 0) yoffset -= rise_speed;
}

void add_layer_reveals(Catalog& catalog) {
    catalog.add(kind::trap_brick_draw_tiles, kind::trap_brick_draw_tiles1, kind::trap_brick_draw_tiles11,
                kind::trap_brick_draw_tiles13, kind::trap_brick_draw_tiles17);
}

}  // namespace driftpop
