#pragma once

#include "engine/body_def.hpp"

class b2Body;

namespace driftpop {

class Instance;
class Physics;

/// An instance's body. Velocities are in units a frame. The instance takes the body's position after
/// each physics step, and a position written to the instance moves the body before the next one.
class Body {
public:
    Body(Physics& physics, Instance& owner, const BodyDef& def);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    Vec2 velocity() const;
    void set_velocity(Vec2 velocity);
    void set_velocity_x(double speed) { set_velocity({speed, velocity().y}); }
    void set_velocity_y(double speed) { set_velocity({velocity().x, speed}); }
    /// In newtons, for one step. Only a falling body feels it.
    void apply_force(Vec2 force);
    /// The share of the world's gravity that pulls it from now on.
    void set_gravity(double share);
    /// Moves the body alone. The instance and its box follow once the solver has pushed the body out
    /// of any wall, so no contact test ever sees it inside one.
    void nudge(Vec2 by);

    /// A body that is off neither moves nor collides, but its instance is still found.
    bool is_on() const { return on_; }
    void set_on(bool on);

    /// Makes this body move with `other` by a friction joint too strong to slip. Both must be solid.
    void tie_to(Body& other);
    void untie();

private:
    friend class Instance;
    friend class Room;

    void teleport(Vec2 to);
    void before_step();
    void after_step();
    /// Brings the solver in line with the switch and with whether the owner is awake.
    void update_presence();

    Instance& owner_;
    Motion motion_;
    b2Body* solid_ = nullptr;  ///< null for a drifting body
    Vec2 drift_;               ///< the velocity of a drifting body
    Vec2 agreed_position_;     ///< where the owner stood when the two last agreed
    bool on_ = true;
};

}  // namespace driftpop
