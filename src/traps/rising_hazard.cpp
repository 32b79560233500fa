#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "hero/hazard.hpp"
#include "traps/hero_contact.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

/// A lake of magma. A rising one climbs without end once its trigger is set off; a still one never moves, so
/// a room may hold pools along the way as well as the lake that chases him.
class MagmaPool : public Hazard {
public:
    struct Constants {
        double rising_speed;  ///< units a frame, once set off
    };

    explicit MagmaPool(const Constants& row) : row_(row) {}

    void step() override {
        if (active) y -= row_.rising_speed;
    }

    void draw(Canvas& canvas) override {
        if (!canvas.is_recording()) return;
        const Box lake = box();
        const Style clipped{
            .alpha = opacity, .shader_postion_x = lake.right + 1, .shader_postion = lake.bottom + 1};
        const double crest_depth = pic::spr_magma_crest.box.height();
        for (Vec2 at{lake.left, 0}; at.x < lake.right; at.x += pic::spr_magma.width) {
            canvas.picture(pic::spr_magma_crest, frame(), {at.x, lake.top}, clipped);
            for (at.y = lake.top + crest_depth; at.y < lake.bottom; at.y += pic::spr_magma.height) {
                canvas.picture(pic::spr_magma, frame(), at, clipped);
            }
        }
    }

    bool active = false;

private:
    static constexpr double opacity = 0.6;

    const Constants& row_;
};

constexpr KindDef magma{
    .parent = &kind::trap_spine, .picture = &pic::spr_magma, .depth = -50, .traits = trait::placeable};

// clang-format off
constexpr KindOf<MagmaPool> pools[] = {
    //                          rising speed
    {"trap_death_move",  magma, {0.4}},
    {"trap_death_still", magma, {0}},
};
// clang-format on

/// Only these are set off by a trigger.
constexpr const KindOf<MagmaPool>& rising_magma = pools[0];

/// An unseen tripwire along its own top edge.
class RisingHazardTrigger : public Actor {
public:
    void step() override {
        if (active_ || !hero_is_on(*this)) return;
        active_ = true;
        for (MagmaPool* pool : room().all(rising_magma)) pool->active = true;
    }

private:
    bool active_ = false;
};

constexpr KindOf<RisingHazardTrigger> object205{"object205", {.box = one_cell, .traits = trait::placeable}};

}  // namespace

void add_rising_hazard(Catalog& catalog) {
    catalog.add(pools, object205);
}

}  // namespace driftpop
