/*
 * Tiles each water instance's box with pictures and spawns the splash as a one-shot effect. Each
 * frame, a column asks the room whether other water lies just above it and so picks waves or plain
 * water for its top tile.
 */
#include "hero/water.hpp"

#include <algorithm>

#include "baked/core.hpp"
#include "baked/sounds.hpp"
#include "core/effects.hpp"
#include "core/level_kinds.hpp"
#include "hero/kinds.hpp"

namespace driftpop {
namespace {

class Water : public Actor {
public:
    /// Tiles its box, with waves wherever no other water lies above.
    void draw(Canvas& canvas) override {
        if (!canvas.is_recording()) return;
        const Box area = box();
        const Rect& view = canvas.visible();
        const int wave = static_cast<int>(room().frame() * pic::spr_water_top.speed);
        // Starts at the last column edge at or before the view's left side, so tiles stay aligned
        // to the box. With the box at 0 and the view at 100, floor(100 / 16) = 6 gives 96. The max
        // keeps the start inside the box.
        const double first = area.left + cell * std::max(0.0, std::floor((view.x - area.left) / cell));
        for (Vec2 at{first, 0}; at.x < std::min(area.right, view.right()); at.x += cell) {
            // Probes the middle of the column, two units above the box, so stacked water shows
            // waves only on its top piece.
            const bool is_surface = !room().meets(kind(), Vec2{at.x + cell / 2.0, area.top - 2});
            for (at.y = area.top; at.y < area.bottom; at.y += cell) {
                canvas.picture(is_surface && at.y == area.top ? pic::spr_water_top : pic::spr_water, wave,
                               at);
            }
        }
    }
};

constexpr KindOf<Water> water_kind{"watter_a", {.box = one_cell, .depth = -2, .traits = trait::placeable}};
constexpr KindOf<OneShot> splash_kind{
    "watter_blast", {.picture = &pic::spr_watter_blast}, {&snd::s_water_blash, 50}};

}  // namespace

constinit const Kind& kind::watter_a = water_kind;
constinit const Kind& kind::watter_blast = splash_kind;

void splash(const Instance& water, double x, int depth) {
    water.room().spawn(splash_kind, {x, water.y + cell}, depth);
}

void add_water(Catalog& catalog) {
    catalog.add(water_kind, splash_kind);
}

}  // namespace driftpop
