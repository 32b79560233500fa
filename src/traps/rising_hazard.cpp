#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "hero/hazard.hpp"
#include "traps/hero_contact.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

/// A lake of magma that climbs without end once it is set off.
class RisingHazard : public Hazard {
public:
    void step() override {
        if (active) y -= rising_speed;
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
    static constexpr double rising_speed = 0.4;  // units a frame
    static constexpr double opacity = 0.6;
};

constexpr KindOf<RisingHazard> trap_death_move{
    "trap_death_move",
    {.parent = &kind::trap_spine, .picture = &pic::spr_magma, .depth = -50, .traits = trait::placeable}};

/// An unseen tripwire along its own top edge.
class RisingHazardTrigger : public Actor {
public:
    void step() override {
        if (active_ || !hero_is_on(*this)) return;
        active_ = true;
        for (RisingHazard* hazard : room().all(trap_death_move)) hazard->active = true;
    }

private:
    bool active_ = false;
};

constexpr KindOf<RisingHazardTrigger> object205{"object205", {.box = one_cell, .traits = trait::placeable}};

}  // namespace

void add_rising_hazard(Catalog& catalog) {
    catalog.add(trap_death_move, object205);
}

}  // namespace driftpop
