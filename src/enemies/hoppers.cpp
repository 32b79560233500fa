/*
 * Runs two kinds of jumping enemy, both as a cycle of rest, animation and flight. A rest holds
 * frame 0 until a timer sets the animation going, and the animation's progress sets off the jump.
 * The body then carries the creature until a floor test in its step ends the flight. A flag
 * cleared by a timer switches that test off for a while.
 */
#include "baked/enemies.hpp"
#include "baked/sounds.hpp"
#include "core/level_kinds.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"
#include "enemies/senses.hpp"
#include "traps/edge_lines.hpp"

namespace driftpop {
namespace {

bool touches_floor(const Instance& jumper) {
    return jumper.room().meets(kind::block, bottom_line(jumper.box()));
}

/// Hops to one side and back again, whatever lies there.
class Hopper : public Creature {
public:
    struct Constants {
        int direct;
    };

    explicit Hopper(const Constants& row)
        : Creature({&pic::spr_smile_caught, Flash::faces_right}), direct(row.direct) {}

    void create() override { rest(random().whole(10, 50)); }

    void step() override {
        body().set_on(true);
        // The rest holds frame 0, so this waits for the running animation to reach frame 2.
        // Landing puts the frame back to 0; without that the next step would take off again.
        if (!jump && frame() >= flight_frame) take_off();
        // A hopper may still touch the floor just after it leaves, so the flag blocks this for 40
        // frames. The speed must also be zero or downward, which keeps a floor met on the way up
        // from ending the hop.
        if (jump && !jump_bug && at_least(body().velocity().y, 0) && touches_floor(*this)) land();
        burst_if_defeated();
        if (splash_if_wet(*this, box())) remove();
    }

    void on_timer(int id) override {
        if (id == rested) image_speed = 1;
        if (id == airborne) jump_bug = false;
    }

    // Keeps the flight picture up until the landing, however long the hop lasts.
    void on_animation_end() override { hold_frame(flight_frame); }

private:
    enum Timer { rested, airborne };
    static constexpr int flight_frame = 2;
    static constexpr Vec2 hop_force{500, -3000};
    static constexpr int shortest_flight = 40;  // frames
    static constexpr int rest_frames = 20;

    void rest(int frames) {
        hold_frame(0);
        set_timer(rested, frames);
    }

    void take_off() {
        body().apply_force({hop_force.x * direct, hop_force.y});
        play_at(position(), snd::s_fog, voice_priority);
        jump = jump_bug = true;
        set_timer(airborne, shortest_flight);
    }

    void land() {
        jump = false;
        // With +1 the last hop pushed by 500, so the next one pushes by -500.
        direct = -direct;
        rest(rest_frames);
    }

    int direct;  ///< the way of the next hop
    bool jump = false;
    bool jump_bug = false;  ///< too soon after the take-off to look for a landing
};

/// A thistle on a spring that jumps on the spot.
class SpikedHopper : public Creature {
public:
    SpikedHopper() : Creature({&pic::spr_spine_jump_caught}) {}

    void create() override {
        hold_frame(0);
        set_timer(rested, random().whole(10, time));
    }

    void step() override {
        if (picture == &flying && !jump_bug && touches_floor(*this)) {
            // Plays the rest of the flying picture from frame 1, and its end leads back to the
            // crouch. The flag keeps later steps on the floor from starting it over.
            animate(flying, first_landing_frame);
            jump_bug = true;
            set_timer(landed, landing_frames);
        }
        burst_if_defeated();
    }

    void on_timer(int id) override {
        if (id == rested) image_speed = 1;
        if (id == landed) jump_bug = false;
    }

    void on_animation_end() override {
        // Read before the picture changes, because the end of a crouch starts a jump while the end
        // of a landing only goes back to the crouch.
        const bool crouched = picture == &crouching;
        picture = crouched ? &flying : &crouching;
        hold_frame(0);
        if (!crouched) return;
        body().apply_force(jump_force);
        play_at(position(), snd::s_optipus_jump, voice_priority);
        // Counts from the take-off, so a flight and landing of 70 frames would leave 50 of rest.
        set_timer(rested, time);
    }

private:
    enum Timer { rested, landed };
    static constexpr const Picture& crouching = pic::sprite94;
    static constexpr const Picture& flying = pic::sprite941;
    static constexpr int first_landing_frame = 1;
    static constexpr int landing_frames = 30;
    static constexpr int time = 120;  ///< frames from a jump to the next crouch
    static constexpr Vec2 jump_force{0, -2400};

    bool jump_bug = false;  ///< a landing has just been noticed
};

constexpr KindDef jumper = placed_enemy.with(jumper_body);

constexpr KindOf<Hopper> hoppers[] = {
    {"obj_smile", jumper.with(pic::spr_smile), {+1}},
    {"obj_smile_go_left", jumper.with(pic::spr_smile), {-1}},
};
constexpr KindOf<SpikedHopper> obj_spine_jump{"obj_spine_jump",
                                              jumper.with(pic::sprite94).with(trait::always_harmful)};

}  // namespace

void add_hoppers(Catalog& catalog) {
    catalog.add(hoppers, obj_spine_jump);
}

}  // namespace driftpop
