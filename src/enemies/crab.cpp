#include "baked/enemies.hpp"
#include "core/level_kinds.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"
#include "enemies/senses.hpp"
#include "hero/bouble.hpp"
#include "hero/hazard.hpp"

/// The crab and its shell are hazards, not enemies: nothing stomps, traps or strikes them.
namespace driftpop {
namespace {

/// Hops out of its shell and charges, ever faster, until it hits a wall.
class Crab : public Hazard {
public:
    void create() override { body().apply_force(hop_force); }

    void step() override {
        if (greater(body().velocity().y, 0) && room().meets(kind::block, Vec2{x, y + 1})) run = true;
        if (run) charge();
        if (auto* bouble = room().find(kind::obj_bouble_big, box())) bouble->delete_ = true;
    }

    int speed_sign = 0;  ///< the way it will run

private:
    static constexpr Vec2 hop_force{0, -2000};
    static constexpr Vec2 rebound_force{100, -800};
    static constexpr double acceleration = 0.2;  // units a frame, each frame

    void charge();

    bool run = false;  ///< it has landed from its hop
    double speed_ = 0;
};

/// Lies still until the hero is level with it and in plain sight.
class CrabShell : public Hazard {
public:
    void create() override { set_timer(0, dazed_frames); }
    void on_timer(int /*id*/) override { active = true; }
    void step() override;

private:
    static constexpr int dazed_frames = 60;
    static constexpr double sight = 192;  // units to either side

    bool active = false;
};

/// Without a little bounce the crab is seldom seen falling while it touches the floor, and never runs.
constexpr BodyDef crab_body{.motion = Motion::falling,
                            .shape = creature_shape,
                            .mass = jumper_body.mass,
                            .friction = 0,
                            .restitution = 0.1};

constexpr KindDef armoured{.parent = &kind::trap_spine};
constexpr KindOf<Crab> obj_crap{"obj_crap", armoured.with(pic::spr_crap).with(crab_body)};
constexpr KindOf<CrabShell> obj_crap_shell{
    "obj_crap_shell", armoured.with(pic::spr_crap_shell).with(jumper_body).with(trait::placeable)};

void Crab::charge() {
    speed_ += acceleration * speed_sign;
    body().set_velocity_x(speed_);

    const Box own = box();
    const double ahead = speed_sign < 0 ? own.left - 2 : own.right + 2;
    if (speed_sign == 0 || !room().meets(kind::block, upright(ahead, own.top, own.bottom - 2))) return;
    CrabShell& shell = room().spawn(obj_crap_shell, position(), depth);
    shell.body().apply_force({-speed_sign * rebound_force.x, rebound_force.y});
    remove();
}

void CrabShell::step() {
    const Instance* hero = active ? spot_hero(*this, across(x - sight, x + sight, y - 5)) : nullptr;
    if (!hero) return;
    room().spawn(obj_crap, position(), depth).speed_sign = sign(hero->x - x);
    remove();
}

}  // namespace

void add_crab(Catalog& catalog) {
    catalog.add(obj_crap, obj_crap_shell);
}

}  // namespace driftpop
