// What the hero touches, and what it does to him.

#include "baked/sounds.hpp"
#include "core/level_controller.hpp"
#include "core/level_kinds.hpp"
#include "hero/boss_state.hpp"
#include "hero/bouble.hpp"
#include "hero/enemy.hpp"
#include "hero/exit_hole.hpp"
#include "hero/hazard.hpp"
#include "hero/hero.hpp"
#include "hero/overlays.hpp"
#include "hero/revival.hpp"
#include "hero/water.hpp"

namespace driftpop {
namespace {

constexpr double bounce_force = 2700;  // newtons; lifts him 62 units
constexpr double bounce_height = 5;    // units above a bouble's centre from which a landing is a bounce
constexpr double stomp_force = 2400;   // newtons; lifts him 49 units
constexpr double stomp_depth = 8;      // units below an enemy's top down to which a landing is a stomp
constexpr Vec2 knock_back_force{-500, -1500};  // newtons, for a hero who faces right
constexpr int knock_back_frames = 25;
constexpr int white_frames = 7;
constexpr double safe_clearance = 5;  // units under his feet that must be free of hazards
constexpr int frames_in_water = 50;   // until the revival starts
constexpr int frames_crushed = 150;

}  // namespace

void Hero::open_overlays() {
    const bool wants_editor = controls().released(editor_key);
    if (!wants_editor && !controls().released(pause_key)) return;
    if (win_game || get_hit || !globals().char_controll || room().has(kind::game_retry)) return;
    // Never both: the first to close would set the level going under the other.
    room().spawn(wants_editor ? kind::game_pad : kind::game_pause, position());
    room().spawn(kind::char_keep_secret, position(), depth);
}

void Hero::touch_exit() {
    const Instance* hole = room().find(kind::obj_black_hole, box());
    if (!hole || win_game) return;
    game().report(room().name() + "level_win", "level_win");
    win_game = true;
    play(snd::s_char_black_hole, 10);
    room().spawn(kind::ex_flash, position(), -999);
    park();
    room().spawn(kind::char_black_hole_ex, hole->position());
}

void Hero::record_respawn_point() {
    const Instance* ground = room().find(kind::block, Vec2{x, y + 3});
    if (!ground || !ground->body().is_on() || !ground->kind().has(trait::standable)) return;
    Box surroundings = box();
    surroundings.bottom += safe_clearance;
    if (room().meets(kind::trap_spine, surroundings)) return;
    // Water that his box reaches into drowns him at once, and would again after each revival here.
    if (room().meets(kind::watter_a, box())) return;
    respawn_x = x;
    respawn_y = y;
}

void Hero::resolve_hit() {
    play(snd::s_bouble_get_hit, 10);
    globals().char_hp.add(-1);
    death = false;
    if (globals().char_hp.get() <= 0) {
        show_death();
        room().spawn(kind::char_keep_secret, respawn_point(), depth);
        drop_out();
        return;
    }
    leave_moving_ground();  // or the joint would swallow the throw
    body().set_velocity({});
    body().apply_force({knock_back_force.x * facing(), knock_back_force.y});
    set_timer(knock_back_timer, knock_back_frames);
    globals().char_hit_delay = invulnerable_frames;
    globals().char_controll = true;
    get_hit = true;
    flash_ = WhiteFlash(white_frames);
}

void Hero::touch_things() {
    touch_bouble();
    touch_enemy();
    touch_water();
    touch_boss_or_hazard();
}

void Hero::touch_bouble() {
    FloatingBouble* bouble = room().find(kind::obj_bouble_big, exact(box()));
    if (!bouble || at_most(body().velocity().y, 0) || y >= bouble->y - bounce_height) return;
    launch(bounce_force);
    bouble->delete_ = true;
    play(snd::s_bouble_pop, 50);
    game().audio().stop(snd::s_bouble_pop_no);
}

void Hero::touch_enemy() {
    Enemy* enemy = room().find(kind::obj_dog, box());
    if (!enemy) return;
    const bool sharp = enemy->kind().has(trait::always_harmful);
    if (!sharp && y < enemy->box().top + stomp_depth && greater(body().velocity().y, 0)) {
        play(snd::s_bouble_smash, 50);
        launch(stomp_force);
        enemy->flip = true;
    } else if (sharp || !enemy->flip) {
        take_hit();
    }
}

void Hero::touch_water() {
    const Instance* water = room().find(kind::watter_a, box());
    if (!water) return;
    pay_heart_and_return(frames_in_water);
    splash(*water, x);
    room().spawn(kind::char_keep_secret, respawn_point(), depth);
    drop_out();
}

void Hero::touch_boss_or_hazard() {
    if (globals().char_hit_delay > 0) return;
    if (room().meets(kind::obj_boss, box())) take_hit();
    const auto hurts = [](const Hazard& hazard) { return hazard.hurts(); };
    if (Hazard* hazard = room().find(kind::trap_spine, exact(box()), hurts)) {
        hazard->delete_ = true;
        take_hit();
    }
}

/// The hit is resolved in his next step.
void Hero::take_hit() {
    if (globals().char_hit_delay > 0) return;
    death = true;
    play(snd::s_bouble_get_hit, 10);
}

void Hero::crush() {
    pay_heart_and_return(frames_crushed);
    show_death();
    drop_out();
}

void Hero::pay_heart_and_return(int revival_delay) {
    Scrambled& hearts = globals().char_hp;
    if (globals().char_hit_delay == 0 && hearts.get() > 0) hearts.add(-1);
    if (hearts.get() > 0) start_revival(*this).start_after(revival_delay);
}

void Hero::show_death() {
    room().spawn(kind::char_death, position(), depth - 10).face(facing());
}

/// Out of play until a revival.
void Hero::drop_out() {
    if (globals().char_hp.get() <= 0) room().spawn(kind::game_retry, position());
    globals().char_controll = false;
    get_hit = true;
    set_timer(knock_back_timer, 0);
    park();
}

void Hero::park() {
    death = false;  // a hit found earlier in the same step must not cost a second heart
    globals().camera_stop = true;
    leave_moving_ground();
    body().set_velocity({});
    body().set_on(false);
    move_to(parking_place);
    visible = false;
}

void Hero::revive_at(Vec2 place) {
    move_to(place);
    body().set_on(true);
    visible = true;
    get_hit = false;
    death = false;
    globals().char_hit_delay = invulnerable_frames;
    globals().char_controll = true;
    globals().camera_stop = false;
}

}  // namespace driftpop
