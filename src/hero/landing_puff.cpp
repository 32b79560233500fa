#include "baked/core.hpp"
#include "baked/sounds.hpp"
#include "hero/hazard.hpp"
#include "hero/kinds.hpp"

namespace driftpop {
namespace {

/// Placed where a heavy hazard comes down: dust and a thud each time one arrives on its point.
class LandingPuff : public Actor {
public:
    void create() override {
        active = is_covered();
        hold_frame(0);
    }

    void step() override {
        const bool was_covered = active;
        active = is_covered();
        if (!active || was_covered) return;
        play_alone_at(position(), snd::s_trap_drop, 10);
        visible = true;
        animate(*picture);
    }

    void on_animation_end() override {
        visible = false;
        hold_frame(0);
    }

private:
    /// By shape, since the box of a crusher reaches the floor even while it is raised.
    bool is_covered() const { return room().meets(kind::trap_spine, exact(position())); }

    bool active = false;  ///< a hazard lies on its point
};

constexpr KindOf<LandingPuff> obj_block_smoke{
    "obj_block_smoke",
    {.picture = &pic::spr_block_smoke, .depth = 1, .traits = trait::placeable, .hidden = true}};

}  // namespace

void add_landing_puff(Catalog& catalog) {
    catalog.add(obj_block_smoke);
}

}  // namespace driftpop
