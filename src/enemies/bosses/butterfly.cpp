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
        speed_ = random_side() * 0.5;
        set_timer(drift_timer, random().whole(50, 100));
    }

protected:
    enum Timer { drift_timer, shot_timer };

    void drift() {
        speed_ = turned_at_markers(speed_);
        body().set_velocity_x(speed_);
    }

private:
    double speed_ = 0;  ///< units a frame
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

class Shooting : public Drifting {
public:
    void create() override {
        Drifting::create();
        // After a capture she strikes back while she still cannot be trapped.
        set_timer(shot_timer, globals().boss_hit_delay > 0 ? 40 : 180);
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
    static constexpr int wind_up_frames = 40;

    void fight() override {
        drift();
        if (count == 0 && timer(shot_timer) <= wind_up_frames) picture = &pic::spr_boss_buffter_charge;
    }

    void shoot();

    int count = 0;  ///< shots so far
};

class Dancing : public FightState {
public:
    Dancing() : FightState(butterfly) {}

    void create() override { set_timer(0, 40); }
    void on_timer(int /*id*/) override { play(snd::s_boss_buffter_ball, 10); }
    void on_animation_end() override;

private:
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
    void create() override { set_timer(0, 5); }

    void on_timer(int /*id*/) override {
        constexpr double bullet_speed = 1.5;  // units a frame
        remove();
        const Hero* hero = find_hero(room());
        if (!hero) return;
        const Vec2 aim = hero->respawn_point() - Vec2{0, 16};
        const Vec2 dir = aim == position() ? Vec2{1, 0} : step_toward(position(), aim, 1);
        room().spawn(buffter_fly_bullet, position(), depth).launch(dir * bullet_speed);
    }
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
        set_timer(shot_timer, 30);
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
constexpr KindOf<OneShot> shock_dust{"object6271_ex", {.picture = &pic::spr_boss_buffter_wave_ex}};

/// One cell of the shock wave, with its origin at the floor on the cell's left edge.
class ShockSegment : public Hazard {
public:
    struct Constants {
        int direction;
    };

    explicit ShockSegment(const Constants& row) : direction_(row.direction) {}

    void create() override {
        play(snd::s_boss_buffter_wave, 10);
        set_timer(0, 5);
    }

    void on_timer(int /*id*/) override {
        const double next_x = x + direction_ * cell;
        const Vec2 next_floor{next_x + cell / 2.0, y};
        const bool floor_goes_on = room().meets(kind::block, next_floor) &&
                                   !room().meets(kind::block, next_floor - Vec2{0, cell / 2.0});
        if (floor_goes_on) room().spawn(kind(), {next_x, y}, depth);
    }

    void on_animation_end() override {
        room().spawn(shock_dust, position(), depth);
        remove();
    }

private:
    int direction_;
};

constexpr KindDef shock{.parent = &kind::trap_spine, .picture = &pic::spr_boss_buffter_wave, .depth = 9};
constexpr KindOf<ShockSegment> shock_left{"object6271_left", shock, {-1}};
constexpr KindOf<ShockSegment> shock_right{"object6271_right", shock, {+1}};

class DiveBall : public Hazard {
public:
    void step() override {
        const Instance* floor = room().find(kind::block, Circle{position(), 14});
        if (!floor) return;
        room().spawn(buffter_fly_fly, position() - ball_centre);
        room().spawn(landing_dust, position());
        room().spawn(shock_left, {x - cell, floor->y});
        room().spawn(shock_right, {x, floor->y});
        remove();
    }
};

constexpr KindDef rolled_up{.picture = &pic::spr_boss_buffter_ball, .depth = 10};
constexpr KindOf<DiveBall> dive_ball{
    "object627",
    rolled_up.under(kind::trap_spine).with(BodyDef{.motion = Motion::falling, .solidity = Solidity::ghost})};

/// The ball hangs for a moment before it drops.
class DiveDelay : public Actor {
public:
    void create() override { set_timer(0, 5); }

    void on_timer(int /*id*/) override {
        room().spawn(dive_ball, position());
        remove();
    }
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
    catalog.add(dive_delay, dive_ball, landing_dust, shock_left, shock_right, shock_dust);
}

}  // namespace driftpop
