// The last boss patrols the air and keeps to a cycle: four fans of shots, then two bombing runs over
// the part of the floor where the hero stands.

#include "baked/bosses.hpp"
#include "baked/sounds.hpp"
#include "core/music.hpp"
#include "enemies/bosses/arena.hpp"
#include "enemies/bosses/boss.hpp"
#include "enemies/bosses/boss_shot.hpp"
#include "enemies/kinds.hpp"
#include "hero/hero.hpp"

namespace driftpop {
namespace {

/// A hero in the zone draws a bombing run that starts over its spot.
struct FloorZone {
    Box area;
    double spot_x;
    double run_speed;  ///< units a frame
};

// His arena, in room coordinates.
constexpr double patrol_y = 1072;
constexpr double run_y = 1104;
// The left spot, 496, is the middle of 464 to 528, and its run goes left; the right spot, 592,
// sends him right. A hero wholly between 528 and 560 is in neither box and draws no run.
constexpr FloorZone floor_zones[] = {
    {{464, 1148, 528, 1184}, 496, -0.9},
    {{560, 1148, 624, 1184}, 592, +0.9},
};

// boss_optipus_act is 0 to 3 while fans are due, then 4 and 5 for the two runs.
constexpr int fans_in_a_cycle = 4;
constexpr int attacks_in_a_cycle = 6;
constexpr Vec2 mouth{0, -5};        // from his position
constexpr double shot_speed = 1.5;  // units a frame

constexpr KindOf<OneShot> fan_shot_burst{"object29_boss", {.picture = &pic::spr_boss_op_ball2_ex}};
// This row sets no velocity: Fanning launches each shot at its own angle, whereas optipus_ball
// carries its straight fall in the row.
constexpr KindOf<BossShot> optipus_ball2{"optipus_ball2",
                                         boss_shot.with(pic::spr_boss_op_ball2),
                                         {.sound = &snd::s_boss_optipus_ball,
                                          .priority = 10,
                                          .burst = &fan_shot_burst,
                                          .reach = 2,
                                          .water = BossShot::Water::within_reach,
                                          .grown = &pic::sprite228}};

constexpr KindOf<OneShot> optipus_ball_ex{
    "optipus_ball_ex", {.picture = &pic::spr_boss_op_ball_ex}, {&snd::s_boss_optipus_ball_ex, 10}};
constexpr KindOf<BossShot> optipus_ball{"optipus_ball",
                                        boss_shot.with(pic::sprite222),
                                        {.sound = &snd::s_dino_shot,
                                         .priority = 10,
                                         .burst = &optipus_ball_ex,
                                         .burst_depth = -10,
                                         .reach = 10,
                                         .velocity = {0, shot_speed},
                                         .water = BossShot::Water::within_reach,
                                         .hero_and_ground_burst_once = true,
                                         .grown = &pic::sprite2221}};

// Declared early because the states' constructors take it, while its definition needs the address
// of optipus_attack, which in turn needs the complete Patrolling class.
extern const Boss octopus;

/// The hub: he patrols until the next attack of the cycle is due.
class Patrolling : public FightState {
public:
    Patrolling() : FightState(octopus) {}

    // Runs afresh after each attack, since the hub is made anew: attack_fire_count is back at
    // zero, while the place in the cycle survives in globals().
    void create() override {
        body().set_velocity_x(speed_);
        set_timer(0, frames_to_first_turn);
        die_if_beaten();
    }

    void on_timer(int id) override {
        speed_ = random_side();
        set_timer(id, random().whole(50, 100));
    }

private:
    static constexpr int frames_to_first_turn = 10;
    static constexpr int steps_before_fan = 80;
    static constexpr int wind_up_steps = 30;  // the last of those
    static constexpr int steps_before_descent = 100;

    void fight() override {
        ++attack_fire_count;
        if (globals().boss_optipus_act < fans_in_a_cycle) {
            prepare_fan();
        } else if (attack_fire_count <= steps_before_descent) {
            hold_patrol_height();
        } else {
            line_up_run();
        }
        // Once a spot is chosen, line_up_run steers x. Writing the patrol speed as well would undo
        // its approach.
        if (x_set) return;
        speed_ = turned_at_markers(speed_);
        body().set_velocity_x(speed_);
    }

    // A bombing run ends near run_y, so this also lifts the next hub the 32 units back to
    // patrol_y.
    void hold_patrol_height() { body().set_velocity_y(speed_toward(y, patrol_y, 1)); }

    // Null if the hero is in neither zone. The result points into the constant table, so x_set can
    // keep it across steps.
    const FloorZone* zone_with_hero() const {
        for (const FloorZone& zone : floor_zones) {
            if (room().meets(kind::char_, zone.area)) return &zone;
        }
        return nullptr;
    }

    void prepare_fan();
    void line_up_run();

    double speed_ = 1;                 ///< units a frame
    int attack_fire_count = 0;         ///< steps so far
    const FloorZone* x_set = nullptr;  ///< where the next run starts, once that is chosen
};

/// He hangs still and sprays shots from one side through straight down to the other.
class Fanning : public FightState {
public:
    Fanning() : FightState(octopus) {}

    void create() override {
        // The side is kept in globals() because each fan is a new object. Flipping it here makes
        // successive fans start from opposite sides.
        globals().boss_optipus_sign = -globals().boss_optipus_sign;
        set_timer(0, 1);
    }

    void on_timer(int id) override;

private:
    static constexpr int degrees_between_shots = 18;
    static constexpr int frames_between_shots = 5;

    int omega = 0;  ///< degrees that the next shot lies from the first
};

/// He flies along the floor and lets bombs fall.
class Bombing : public FightState {
public:
    Bombing() : FightState(octopus) {}

    void create() override {
        set_timer(bomb_timer, 1);
        set_timer(end_timer, run_frames);
    }

    void on_timer(int id) override;

    double speed = 0;  ///< units a frame

private:
    enum Timer { bomb_timer, end_timer };
    // The first bomb is due after 1 frame and the others 10 frames apart, so the last falls at
    // about frame 251, which makes 26 a run.
    static constexpr int run_frames = 260;
    static constexpr int frames_between_bombs = 10;

    void fight() override {
        speed = turned_at_markers(speed);
        body().set_velocity_x(speed);
    }
};

constexpr KindDef swimming{
    .parent = &kind::obj_boss, .picture = &pic::spr_boss_op_attack, .body = drifting_body};

constexpr KindOf<Patrolling> optipus_attack{"optipus_attack", swimming};
constexpr KindOf<Fanning> optipus_attack_fire_2{"optipus_attack_fire_2",
                                                swimming.with(pic::spr_boss_op_fire)};
constexpr KindOf<Bombing> optipus_attack_move{"optipus_attack_move", swimming.with(pic::spr_boss_op_move)};
constexpr KindOf<BossDeath> optipus_die{
    "optipus_die",
    {.picture = &pic::spr_boss_op_die},
    {.music_fade_ms = 1000, .blast_at = {0, -5}, .world_song = song::coral, .world_song_gain = 0.6}};

constinit const Boss octopus{
    .capture = {.enemies_death_spr = &pic::sprite268,
                .boss_index = &optipus_attack,
                .capture_offset = {0, -3},
                .return_offset = {0, 0},
                .boss_hit_delay = 180},
    .shield = {{0, -9}, 20},
    .shield_picture_at = {0, 10},
    .death = &optipus_die,
};

void Patrolling::prepare_fan() {
    hold_patrol_height();
    // The swelling starts at step 80 - 30 = 50. The attack itself comes on step 81, the first to
    // pass the test below.
    if (attack_fire_count == steps_before_fan - wind_up_steps) animate(pic::spr_boss_op_swell);
    if (attack_fire_count <= steps_before_fan) return;
    start_attack(optipus_attack_fire_2, position());
    // No wrap is needed here: this runs only for 0 to 3, so it reaches 4 at most, which is the
    // first bombing run.
    ++globals().boss_optipus_act;
}

// He sinks and looks for a zone at the same time. Until the hero is in one, he goes on patrolling
// sideways at the lower height.
void Patrolling::line_up_run() {
    picture = &pic::spr_boss_op_move;
    const double descent = speed_toward(y, run_y, 2);
    body().set_velocity_y(descent);

    // Asked only until it succeeds, so the spot stays the same if the hero then leaves the zone.
    if (!x_set) x_set = zone_with_hero();
    if (!x_set) return;

    // The run starts only when x and y have both arrived. If he is over the spot but still
    // sinking, neither branch acts and the next step tries again.
    if (const double approach = speed_toward(x, x_set->spot_x, 2); approach != 0) {
        body().set_velocity_x(approach);
    } else if (descent == 0) {
        start_attack(optipus_attack_move, position()).speed = x_set->run_speed;
        globals().boss_optipus_act = (globals().boss_optipus_act + 1) % attacks_in_a_cycle;
    }
}

void Fanning::on_timer(int id) {
    const Vec2 velocity = polar(omega, shot_speed);
    BossShot& shot = room().spawn(optipus_ball2, position() + mouth, depth - 1);
    // Only x is mirrored. With sign -1 the shot at 0 degrees leaves at (-1.5, 0), the one at 90 at
    // (0, 1.5) and the one at 180 at (1.5, 0), so the fan sweeps from left to right.
    shot.launch({velocity.x * globals().boss_optipus_sign, velocity.y});
    omega += degrees_between_shots;
    // Tested after the increment, so 180 is still fired and 198 ends the fan, after eleven shots.
    if (omega > 180) {
        become(optipus_attack, position());
    } else {
        set_timer(id, frames_between_shots);
    }
}

void Bombing::on_timer(int id) {
    if (id == end_timer) {
        become(optipus_attack, position());
        return;
    }
    room().spawn(optipus_ball, position() + mouth, depth - 1);
    set_timer(bomb_timer, frames_between_bombs);
}

// The entrance takes this as a callback. The first Fanning flips the sign from 1 to -1, so a fight
// opens with a fan that starts on the left.
void reset_cycle(Globals& globals) {
    globals.boss_optipus_act = 0;
    globals.boss_optipus_sign = 1;
}

constexpr KindOf<FlyingEntrance> optipus_make{"optipus_make",
                                              {.picture = &pic::spr_boss_op_make, .traits = trait::placeable},
                                              {.area = {-48, -96, 0, 112},
                                               .hit_points = 7,
                                               .reset_cycle = reset_cycle,
                                               .hovering = &pic::spr_boss_op_attack,
                                               .hovering_frames = 200,
                                               .song_gain = SetGain::on_change,
                                               .hub = &optipus_attack,
                                               .hub_offset = {0, 8}}};

}  // namespace

void add_octopus(Catalog& catalog) {
    catalog.add(optipus_make, optipus_attack, optipus_attack_fire_2, optipus_attack_move, optipus_die);
    catalog.add(optipus_ball2, fan_shot_burst, optipus_ball, optipus_ball_ex);
}

}  // namespace driftpop
