/*
 * Alternates between walking and riding on a timer: whenever timer 0 runs out it flips `jump`,
 * swaps speed and picture, and sets itself again. The step handler reads that flag to keep the
 * creature bobbing on its spout, and the draw handler reads it to put the water under it. Both
 * measure from `yset`, which `create` takes from the starting height and nothing changes later.
 */
#include "baked/enemies.hpp"
#include "baked/sounds.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"
#include "enemies/patrol.hpp"

namespace driftpop {
namespace {

/// Walks, heedless of ledges, and every so often rides a spout of water.
class SpoutOctopus : public Creature {
public:
    SpoutOctopus() : Creature({&pic::spr_optipus_caught}) {}

    void create() override {
        yset = y;
        face(sign(patrol_.speed));
        // The first walk lasts a random 50 to 150 frames, so creatures made together do not all
        // leap at once.
        set_timer(0, random().whole(50, walk_frames));
    }

    void on_timer(int /*id*/) override {
        jump = !jump;
        // Only the size changes and the direction stays: walking left at -0.25 becomes riding left
        // at -0.5.
        patrol_.speed = std::copysign(jump ? ride_speed : walk_speed, patrol_.speed);
        picture = jump ? &pic::sprite80131 : &pic::sprite8013;
        set_timer(0, jump ? ride_frames : walk_frames);
        if (jump) spurt(launch_force);
    }

    void step() override {
        patrol_.turn_at_markers(*this);
        patrol_.turn_at_walls(*this);
        patrol_.drive(*this);
        burst_if_defeated();
        // Heights grow downwards. With `yset` at 200 the next spurt comes once it is falling and
        // below 168.
        if (jump && greater(y, yset - ride_height) && greater(body().velocity().y, 0)) {
            // Stopping the fall first gives each bob the same start, however fast it was falling.
            body().set_velocity_y(0);
            body().nudge({0, -1});
            spurt(bob_force);
        }
    }

    void draw(Canvas& canvas) override {
        water_image_index += foam_speed;
        if (at_least(water_image_index, pic::sprite163.frames)) water_image_index = 0;
        if (jump) {
            canvas.picture(pic::sprite1631, 0, {x, y - 1}, {.scale = {scale.x, yset - y + 1}});
            canvas.picture(pic::sprite163, static_cast<int>(water_image_index), {x, yset - 1},
                           {.scale = scale});
        }
        draw_self(canvas);
    }

private:
    static constexpr double walk_speed = 0.25;  // units a frame
    static constexpr double ride_speed = 0.5;
    static constexpr int walk_frames = 150;
    static constexpr int ride_frames = 200;
    static constexpr double ride_height = 32;  // units
    static constexpr double launch_force = 2400;
    static constexpr double bob_force = 1400;
    static constexpr double foam_speed = 0.1;  // picture frames a frame

    void spurt(double force) {
        body().apply_force({0, -force});
        play_at(position(), snd::s_optipus_jump, voice_priority);
    }

    Patrol patrol_{-walk_speed};
    bool jump = false;  ///< riding
    double yset = 0;    ///< the foot of the spout: where it stood at first
    double water_image_index = 0;
};

constexpr BodyDef octopus_body{
    .motion = Motion::falling, .shape = creature_shape, .mass = jumper_body.mass, .friction = 0};
constexpr KindOf<SpoutOctopus> obj_optipus{"obj_optipus",
                                           placed_enemy.with(pic::sprite8013).with(octopus_body)};

}  // namespace

void add_spout_octopus(Catalog& catalog) {
    catalog.add(obj_optipus);
}

}  // namespace driftpop
