// The second world's boss hovers and fires three aimed volleys. Then she dances, drops as a ball and
// sends a shock wave along the floor.

#include <algorithm>

#include "baked/bosses.hpp"
#include "baked/sounds.hpp"
#include "core/level_kinds.hpp"
#include "core/music.hpp"
#include "enemies/bosses/arena.hpp"
#include "enemies/bosses/boss.hpp"
#include "enemies/bosses/boss_shot.hpp"
#include "enemies/bosses/shock_wave.hpp"
#include "enemies/kinds.hpp"
#include "hero/hero.hpp"

namespace driftpop {
namespace {

// Her arena, in room coordinates.
constexpr double hovering_y = 2392;
constexpr double first_dive_x = 1120;
constexpr double last_dive_x = 1296;

constexpr int volleys_between_dives = 3;
constexpr Vec2 ball_centre{0, -9};  // from her position

extern const Boss butterfly;

/// A state in which she wanders from side to side between the turning markers.
class Drifting : public FightState {
public:
    Drifting() : FightState(butterfly) {}

    void create() override { set_timer(drift_timer, 1); }

    void on_timer(int /*id*/) override {
        speed_ = random_side() * drift_speed;
        set_timer(drift_timer, random().whole(50, 100));
    }

protected:
    enum Timer { drift_timer, shot_timer };

    void drift() {
        speed_ = turned_at_markers(speed_);
        body().set_velocity_x(speed_);
    }

private:
    static constexpr double drift_speed = 0.5;  // units a frame

    double speed_ = 0;
};

/// The hub: she returns to her height and starts whichever attack is next.
class Hovering : public Drifting {
public:
    void create() override {
        Drifting::create();
        die_if_beaten();
    }

private:
    void fight() override {
        if (globals().boss_buffter_act < volleys_between_dives) {
            prepare_volley();
        } else {
            line_up_dive();
        }
    }

    void prepare_volley();
    void line_up_dive();
};

/// She gathers herself and then fires a string of aimed shots.
class Shooting : public Drifting {
public:
    void create() override {
        Drifting::create();
        // After a capture she strikes back while she still cannot be trapped.
        set_timer(shot_timer, globals().boss_hit_delay > 0 ? wind_up_frames : long_wait);
    }

    void on_timer(int id) override {
        if (id == shot_timer) {
            shoot();
        } else {
            Drifting::on_timer(id);
        }
    }

private:
    static constexpr int shots = 18;
    static constexpr int frames_between_shots = 7;
    static constexpr int long_wait = 180;      // frames before the first shot
    static constexpr int wind_up_frames = 40;  // the last of those
    static constexpr int wait_for_hero = 30;

    void fight() override {
        drift();
        if (count == 0 && timer(shot_timer) <= wind_up_frames) picture = &pic::spr_boss_buffter_charge;
    }

    void shoot();

    int count = 0;  ///< shots so far
};

/// The warning before a dive.
class Dancing : public FightState {
public:
    Dancing() : FightState(butterfly) {}

    void create() override { set_timer(0, frames_to_sound); }
    void on_timer(int /*id*/) override { play(snd::s_boss_buffter_ball, 10); }
    void on_animation_end() override;

private:
    static constexpr int frames_to_sound = 40;

    bool is_always_shielded() const override { return true; }
};

constexpr KindDef flying{
    .parent = &kind::obj_boss, .picture = &pic::spr_boss_buffter_fly, .body = drifting_body};

constexpr KindOf<Hovering> buffter_fly_fly{"buffter_fly_fly", flying};
constexpr KindOf<Shooting> buffter_fly_attack{"buffter_fly_attack", flying};
constexpr KindOf<Dancing> buffter_fly_dance{"buffter_fly_dance", flying.with(pic::spr_boss_buffter_dance)};
constexpr KindOf<BossDeath> buffter_fly_die{
    "buffter_fly_die",
    {.picture = &pic::spr_boss_buffter_die},
    {.music_fade_ms = 1000, .blast_at = {0, -8}, .world_song = song::sky, .world_song_gain = 0.6}};

constinit const Boss butterfly{
    .capture = {.enemies_death_spr = &pic::sprite252,
                .boss_index = &buffter_fly_fly,
                .capture_offset = {0, -7},
                .return_offset = {0, 8},
                .boss_hit_delay = 100},
    .shield = {{0, -9}, 20},
    .shield_picture_at = {0, 0},
    .death = &buffter_fly_die,
};

// The volley.

constexpr KindOf<OneShot> buffter_fly_bullet_ex{"buffter_fly_bullet_ex",
                                                {.picture = &pic::spr_boss_buffter_bullet_ex},
                                                {&snd::s_boss_buffter_shot_ex, 10}};

constexpr KindOf<BossShot> buffter_fly_bullet{"buffter_fly_bullet",
                                              boss_shot.with(pic::spr_boss_buffter_bullet),
                                              {.sound = &snd::s_boss_buffter_shot,
                                               .priority = 10,
                                               .burst = &buffter_fly_bullet_ex,
                                               .burst_depth = -10,
                                               .reach = 3,
                                               .water = BossShot::Water::touching_box}};

/// A spark that becomes a bullet. It aims at where the hero last stood, so a jump does not mislead it.
class Muzzle : public Actor {
public:
    void create() override { set_timer(0, spark_frames); }

    void on_timer(int /*id*/) override {
        remove();
        const Hero* hero = find_hero(room());
        if (!hero) return;
        const Vec2 aim = hero->respawn_point() - Vec2{0, 16};
        const Vec2 dir = aim == position() ? Vec2{1, 0} : step_toward(position(), aim, 1);
        room().spawn(buffter_fly_bullet, position(), depth).launch(dir * bullet_speed);
    }

private:
    static constexpr int spark_frames = 5;
    static constexpr double bullet_speed = 1.5;  // units a frame
};

constexpr KindOf<Muzzle> buffter_fly_bullet_make{"buffter_fly_bullet_make",
                                                 {.picture = &pic::spr_boss_buffter_bullet_make}};

void Hovering::prepare_volley() {
    const double climb = speed_toward(y, hovering_y, 2);
    body().set_velocity_y(climb);
    drift();

    const Hero* hero = find_hero(room());
    if (climb == 0 && hero && !hero->is_parked() && globals().char_hp.get() > 0) {
        start_attack(buffter_fly_attack, {x, hovering_y}).image_index = image_index;
        ++globals().boss_buffter_act;
    }
}

void Shooting::shoot() {
    if (!room().has(kind::char_)) {
        set_timer(shot_timer, wait_for_hero);
        return;
    }
    picture = &pic::spr_boss_buffter_attack;
    room().spawn(buffter_fly_bullet_make, {x, y - 20}, depth - 1);
    if (++count < shots) {
        set_timer(shot_timer, frames_between_shots);
    } else {
        become(buffter_fly_fly, position()).image_index = image_index;
    }
}

// The dive.

constexpr KindOf<OneShot> landing_dust{"object6272", {.picture = &pic::spr_boss_buffter_land}};

/// She herself, rolled up and falling. Where she lands she unfolds and the floor quakes.
class DiveBall : public Hazard {
public:
    void step() override {
        const Instance* floor = room().find(kind::block, Circle{position(), radius});
        if (!floor) return;
        room().spawn(buffter_fly_fly, position() - ball_centre);
        room().spawn(landing_dust, position());
        start_shock_wave(room(), {x, floor->y});
        remove();
    }

private:
    static constexpr double radius = 14;  // units
};

constexpr KindDef rolled_up{.picture = &pic::spr_boss_buffter_ball, .depth = 10};
constexpr KindOf<DiveBall> dive_ball{
    "object627",
    rolled_up.under(kind::trap_spine).with(BodyDef{.motion = Motion::falling, .solidity = Solidity::ghost})};

/// The ball hangs for a moment before it drops.
class DiveDelay : public Actor {
public:
    void create() override { set_timer(0, hanging_frames); }

    void on_timer(int /*id*/) override {
        room().spawn(dive_ball, position());
        remove();
    }

private:
    static constexpr int hanging_frames = 5;
};

constexpr KindOf<DiveDelay> dive_delay{"object6273", rolled_up};

void Hovering::line_up_dive() {
    // On a grid line, so that the shock wave runs cell by cell.
    const double column = std::clamp(std::floor(x / cell) * cell, first_dive_x, last_dive_x);
    const Vec2 way{speed_toward(x, column, 2), speed_toward(y, hovering_y, 1)};
    if (way.x != 0) body().set_velocity_x(way.x);
    if (way.y != 0) body().set_velocity_y(way.y);
    if (way != Vec2{}) return;

    start_attack(buffter_fly_dance, {column, hovering_y});
    globals().boss_buffter_act = 0;
}

void Dancing::on_animation_end() {
    room().spawn(dive_delay, position() + ball_centre);
    remove();
}

constexpr KindOf<FlyingEntrance> buffter_fly_make{
    "buffter_fly_make",
    {.picture = &pic::spr_boss_buffter_make, .traits = trait::placeable},
    {.area = {-1, -96, 1, 112},
     .hit_points = 6,
     .reset_cycle = [](Globals& globals) { globals.boss_buffter_act = 0; },
     .hovering = &pic::spr_boss_buffter_fly,
     .hovering_frames = 100,
     .song_gain = SetGain::always,
     .hub = &buffter_fly_fly,
     .hub_offset = {0, 0}}};

}  // namespace

void add_butterfly(Catalog& catalog) {
    catalog.add(buffter_fly_make, buffter_fly_fly, buffter_fly_attack, buffter_fly_dance, buffter_fly_die);
    catalog.add(buffter_fly_bullet_make, buffter_fly_bullet, buffter_fly_bullet_ex);
    catalog.add(dive_delay, dive_ball, landing_dust);
}

}  // namespace driftpop
