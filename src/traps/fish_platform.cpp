/*
 * Carries the hero on a fish that bobs in place until he touches its top edge, then swims right
 * for good. Each step picks a velocity for the body from the current state, and boarding is never
 * undone.
 */
#include "baked/traps.hpp"
#include "hero/one_way_platform.hpp"
#include "traps/hero_contact.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

/// A fish that dozes until the hero steps on it and then swims to the right until a wall stops it.
class FishPlatform : public Actor {
public:
    void create() override { yset_ = y; }

    void step() override {
        if (!active_) doze();
        // Tested afresh, not as an else, so the fish swims in the very step in which it is
        // boarded.
        if (active_) swim();
    }

private:
    static constexpr double bobbing_depth = 4;     // units
    static constexpr double bobbing_speed = 0.05;  // units a frame
    static constexpr double swimming_speed = 0.7;
    static constexpr double nose_length = 5;  // units beyond its box

    void doze() {
        // Rest height is the top of the bob, as y grows downwards. From rest at 100 it sinks until
        // past 104, turns, and is set back to exactly 100 so that overshoot cannot build up.
        if (up_ ? at_most(y, yset_) : greater(y, yset_ + bobbing_depth)) {
            if (up_) y = yset_;
            up_ = !up_;
            speed_y_ = -speed_y_;
        }
        body().set_velocity_y(speed_y_);
        if (hero_is_on(*this)) {
            active_ = true;
            picture = &pic::sprite1171;
        }
    }

    void swim() {
        body().set_velocity_x(faces_wall() ? 0 : swimming_speed);
        // A fish boarded at 102 with rest height 100 climbs while it swims, levelling out after
        // about 40 frames.
        body().set_velocity_y(greater(y, yset_) ? -bobbing_speed : 0);
    }

    bool faces_wall() const {
        const Box own = box();
        return meets_wall(room(), upright(own.right + nose_length, own.top, own.bottom));
    }

    double yset_ = 0;  ///< its rest height
    double speed_y_ = bobbing_speed;
    bool up_ = false;
    bool active_ = false;
};

constexpr KindOf<FishPlatform> trap_fish{"trap_fish",
                                         {.parent = &kind::block,
                                          .picture = &pic::spr_fish_ferry,
                                          .depth = 50,
                                          .traits = trait::placeable,
                                          .body = carrying_body}};

}  // namespace

void add_fish_platform(Catalog& catalog) {
    catalog.add(trap_fish);
}

}  // namespace driftpop
