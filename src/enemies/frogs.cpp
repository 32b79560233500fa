#include "baked/enemies.hpp"
#include "baked/sounds.hpp"
#include "core/level_kinds.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"
#include "enemies/senses.hpp"
#include "hero/hero.hpp"

namespace driftpop {
namespace {

/// Leaps along its floor, and looks before each leap for a wall or a drop.
class Frog : public Creature {
public:
    Frog() : Creature({&pic::spr_frog_caught}) {}

    void create() override {
        sit();
        set_timer(dried, water_safe_frames);
    }

    void step() override {
        if (jump && !jump_bug && has_come_down()) land();
        burst_if_defeated();
        if (jump_to_watter_bug && splash_if_wet(*this, box())) remove();
    }

    void on_timer(int id) override {
        if (id == rested) image_speed = 1;
        if (id == airborne) jump_bug = false;
        if (id == dried) jump_to_watter_bug = true;
    }

    void on_animation_end() override {
        leap();
        play_at(position(), snd::s_fog, voice_priority);
        jump_bug = true;
        set_timer(airborne, shortest_flight);
    }

    void leap() {
        body().apply_force({leap_force.x * facing(), leap_force.y});
        set_timer(rested, 0);
        picture = &pic::frog_on_air;
        hold_frame(0);
        jump = true;
    }

private:
    enum Timer { rested, airborne, dried };
    static constexpr Vec2 leap_force{421.7, -2400};
    static constexpr double leap_length = 32;   // units
    static constexpr int time = 25;             ///< frames of rest between leaps
    static constexpr int shortest_flight = 20;  // frames
    static constexpr int water_safe_frames = 10;

    bool has_come_down() const {
        return at_least(body().velocity().y, 0) &&
               room().meets(kind::block, across(box().left, box().right, y + 2));
    }

    void sit() {
        picture = &pic::frog_jump;
        hold_frame(0);
        set_timer(rested, time);
    }

    void land() {
        jump = false;
        sit();
        const auto landing_x = [&] { return x + leap_length * facing(); };
        if (room().meets(kind::block, across(x, landing_x(), y - 5))) face(-facing());
        if (!room().meets(kind::block, Vec2{landing_x(), y + 5})) face(-facing());
    }

    bool jump = false;
    bool jump_bug = false;            ///< too soon after the take-off to look for a landing
    bool jump_to_watter_bug = false;  ///< it can drown; not at first, so that it can leap out of a pond
};

constexpr KindOf<Frog> obj_frog{"obj_frog", placed_enemy.with(pic::frog_jump).with(jumper_body)};

/// A hidden spot from which one frog leaps at the hero.
class FrogAmbush : public Actor {
public:
    struct Constants {
        /// The far end of a line that the hero must cross first. It does not turn with the ambush.
        std::optional<Vec2> arming_end;
        Line launch;  ///< when it faces right
    };

    explicit FrogAmbush(const Constants& row) : row_(row), active(!row.arming_end) {}

    void step() override {
        if (!active) active = hero_crosses({position(), position() + *row_.arming_end});
        if (!active || !hero_crosses({ahead(row_.launch.from), ahead(row_.launch.to)})) return;

        Frog& frog = room().spawn(obj_frog, position(), depth);
        frog.face(facing());
        frog.leap();
        splash_if_wet(*this, Vec2{x, y + 5});
        remove();
    }

private:
    bool hero_crosses(const Line& line) const { return room().meets(kind::char_, line); }
    Vec2 ahead(Vec2 offset) const { return {x + offset.x * facing(), y + offset.y}; }

    const Constants& row_;
    bool active;  ///< armed
};

constexpr KindDef ambush{.box = Box{-6, -14, 5, 0}, .traits = trait::placeable};

// clang-format off
constexpr KindOf<FrogAmbush> ambushes[] = {
    //                          arming line      launch line
    {"trap_frog_181", ambush, {Vec2{-80, -64},  {{ 0, 0}, {80, -16}}}},
    {"trap_frog_18",  ambush, {std::nullopt,    {{32, 0}, {96, -16}}}},
};
// clang-format on

}  // namespace

void add_frogs(Catalog& catalog) {
    catalog.add(obj_frog, ambushes);
}

}  // namespace driftpop
