#include "hero/bouble.hpp"

#include "baked/sounds.hpp"
#include "hero/boss_state.hpp"
#include "hero/enemy.hpp"
#include "hero/kinds.hpp"
#include "hero/one_way_platform.hpp"

namespace driftpop {
namespace {

constexpr int flight_frames = 17;
constexpr int floating_frames = 100;
constexpr Vec2 rise{0, -0.1};         // units a frame
constexpr double capture_radius = 3;  // units round a bouble's centre
constexpr double wall_distance = 9;   // units from a wall at which a shot's centre stops

class Burst : public Actor {
public:
    void create() override {
        picture = globals().char_spr_bouble_explo;
        // The hero's bounce has a pop of its own.
        if (!game().audio().is_playing(snd::s_bouble_pop)) play(snd::s_bouble_pop_no, 50);
    }
    void on_animation_end() override { remove(); }
};

/// A floating bouble that shows its captive. The captive itself is gone from the room.
class CaptureBouble : public FloatingBouble {
public:
    void create() override {
        FloatingBouble::create();
        play(snd::s_bouble_hit, 50);
    }

    void draw(Canvas& canvas) override {
        if (enemies_death_spr) {
            canvas.picture(*enemies_death_spr, 0, position(),
                           {.scale = {enemies_death_spr_x_scale, enemies_death_spr_y_scale}});
        }
        draw_self(canvas);
    }

    void swallow(Instance& captive, const Picture* likeness) {
        enemies_death_spr = likeness;
        enemies_death_spr_x_scale = captive.facing();
        captive.remove();
    }

private:
    const Picture* enemies_death_spr = nullptr;
    double enemies_death_spr_x_scale = 1;
    double enemies_death_spr_y_scale = 1;
};

/// When it bursts, the boss comes back with one hit point less.
class BossBouble : public CaptureBouble {
public:
    const BossCapture* boss = nullptr;

private:
    void burst() override {
        if (globals().boss_hp > 0) --globals().boss_hp;
        CaptureBouble::burst();
        if (boss) {
            globals().boss_hit_delay = boss->boss_hit_delay;
            room().spawn(*boss->boss_index, position() + boss->return_offset, 0);
        }
        play(snd::s_boss_get_hit, 1);
    }
};

constexpr KindDef bouble{.body = drifting_body};
constexpr KindOf<CaptureBouble> obj_bouble_pop{"obj_bouble_pop", bouble.under(kind::obj_bouble_big)};
constexpr KindOf<BossBouble> obj_bouble_pop_boss{"obj_bouble_pop_boss", bouble.under(kind::obj_bouble_big)};
constexpr KindOf<Burst> object3{"object3"};

void doom_floating_boubles(Room& room) {
    for (FloatingBouble* floating : room.all(kind::obj_bouble_big)) floating->delete_ = true;
}

/// Turns a shot or an empty bouble into a capture bouble if an enemy or a boss is at its centre.
void try_capture(Actor& hunter) {
    Room& room = hunter.room();
    const Circle reach{hunter.position(), capture_radius};

    if (Enemy* enemy = room.find(kind::obj_dog, reach)) {
        room.spawn(obj_bouble_pop, enemy->position() + enemy->capture_offset, hunter.depth)
            .swallow(*enemy, enemy->enemies_death_spr);
        hunter.remove();
    }

    if (hunter.globals().boss_hit_delay > 0) return;
    if (BossState* state = room.find(kind::obj_boss, reach)) {
        const BossCapture& boss = state->capture;
        BossBouble& prison =
            room.spawn(obj_bouble_pop_boss, state->position() + boss.capture_offset, hunter.depth);
        prison.boss = &boss;
        prison.swallow(*state, boss.enemies_death_spr);
        hunter.remove();
    }
}

}  // namespace

namespace kind {
constinit const KindOf<BoubleShot> obj_bouble{"obj_bouble", bouble};
constinit const KindOf<FloatingBouble> obj_bouble_big{"obj_bouble_big", bouble};
}  // namespace kind

void BoubleShot::create() {
    picture = globals().char_spr_bouble;
    set_timer(0, flight_frames);
    doom_floating_boubles(room());
    play(snd::s_bouble_shot, 50);
}

void BoubleShot::on_timer(int /*id*/) {
    room().spawn(kind::obj_bouble_big, position(), depth);
    remove();
}

void BoubleShot::step() {
    // It stops at a wall, where the hero can still land on it: that is where he wants a step.
    const bool blocked = meets_wall(room(), across(x, x + sign(speed) * wall_distance, y));
    body().set_velocity_x(blocked ? 0 : speed);
    try_capture(*this);
}

void BoubleShot::on_animation_end() {
    hold_frame(picture->frames - 1);
}

void FloatingBouble::create() {
    picture = globals().char_spr_bouble_big;
    doom_floating_boubles(room());
    delete_ = false;
    set_timer(0, floating_frames);
}

void FloatingBouble::on_timer(int /*id*/) {
    burst();
}

void FloatingBouble::step() {
    body().set_velocity(rise);
    if (delete_) burst();
    const bool is_empty = kind() == kind::obj_bouble_big;
    if (is_empty) try_capture(*this);
}

void FloatingBouble::on_animation_end() {
    hold_frame(picture->frames - 1);
}

void FloatingBouble::burst() {
    burst_bouble(*this);
}

void burst_bouble(Instance& bouble) {
    bouble.room().spawn(object3, bouble.position(), bouble.depth - 1);
    bouble.remove();
}

void add_boubles(Catalog& catalog) {
    catalog.add(kind::obj_bouble, kind::obj_bouble_big, obj_bouble_pop, obj_bouble_pop_boss, object3);
}

}  // namespace driftpop
