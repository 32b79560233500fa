// The hero's creation, timers and drawing.

#include "hero/hero.hpp"

#include <fmt/core.h>

#include "core/ads.hpp"
#include "core/level_controller.hpp"
#include "core/level_kinds.hpp"
#include "engine/log.hpp"
#include "hero/bouble.hpp"
#include "hero/fairy.hpp"
#include "hero/kinds.hpp"

namespace driftpop {
namespace {

// His shape ends where his box does, so the wall probes stay clear of a wall that he leans on.
constexpr BodyDef hero_body{
    .motion = Motion::falling, .shape = Rect{-5, -14, 10, 14}, .mass = 1.78, .friction = 0};

constexpr Vec2 mouth_offset{4, -10};  // from his feet, while he faces right
constexpr double shot_speed = 2;      // units a frame
constexpr int shot_depth = -50;

}  // namespace

constinit const KindOf<Hero> kind::char_{"char",
                                         {.parent = &kind::camera_target,
                                          .box = Hero::own_box,
                                          .traits = trait::never_suspended | trait::switches_own_body,
                                          .body = hero_body}};

void Hero::create() {
    summon_fairy(*this);
    Globals& g = globals();
    picture = g.char_spr_idle;
    set_timer(seconds_timer, frames_per_second);
    set_timer(ad_preload_timer, 1);
    g.char_retry = false;
    g.char_controll = true;
    g.coin_sound = 1;
    g.boss_hit_delay = 0;
    g.char_hit_delay = 0;
    g.char_get_star = false;
    respawn_x = x;  // until he has stood somewhere safe
    respawn_y = y;

    add_movement_keys();
    add_icon_keys();
    choose_gamepad();
}

void Hero::add_movement_keys() {
    layout_ = KeyLayout(globals());
    for (std::size_t i = 0; i < movement_keys_.size(); ++i) {
        const KeyCode code = KeyLayout::codes[i];
        controls().remove_touch_key(movement_keys_[i]);
        movement_keys_[i] = controls().add_touch_key(code, layout_.touch_area(code), this);
    }
}

/// Over the two icons that the heads-up display draws in the top right corner.
void Hero::add_icon_keys() const {
    const double right = game().overlay_size.x;
    controls().add_touch_key(pause_key, {right - 60, 0, 60, 60}, this);
    controls().add_touch_key(editor_key, {right - 177, 0, 96, 60}, this);
}

void Hero::choose_gamepad() {
    int& chosen = globals().gamepad_num;
    if (controls().pad_connected(chosen)) return;
    chosen = 0;
    for (int slot = 0; slot < pad_slots; ++slot) {
        if (controls().pad_connected(slot)) chosen = slot;
    }
}

void Hero::on_result(const AsyncResult& result) {
    take_consent_answer(game(), result);
}

void Hero::on_timer(int id) {
    switch (id) {
        case shot_timer: fire_shot(); break;
        case take_off_timer: jump_bug = false; break;
        case attack_timer: attack = false; break;
        case knock_back_timer:
            get_hit = false;
            body().set_velocity_x(0);
            break;
        case rebuild_keys_timer: add_movement_keys(); break;
        case seconds_timer: count_second(); break;
        case ad_preload_timer:
            preload_interstitial(game());
            set_timer(ad_preload_timer, ad_preload_period);
            break;
    }
}

void Hero::count_second() {
    game().log.debug(fmt::format("add_count: {}", ++globals().Ads_count));
    set_timer(seconds_timer, frames_per_second);
}

void Hero::fire_shot() {
    const Vec2 mouth = position() + Vec2{mouth_offset.x * facing(), mouth_offset.y};
    room().spawn(kind::obj_bouble, mouth, shot_depth).speed = shot_speed * facing();
}

void Hero::step() {
    open_overlays();
    if (!is_awake()) return;  // the frozen level has no ground for the rest of the step to find
    touch_exit();
    record_respawn_point();
    if (death && globals().char_hit_delay == 0) {
        resolve_hit();
    } else if (!get_hit && !is_parked() && globals().char_controll) {
        move_by_input();
        touch_things();
    }
}

/// Invulnerability runs out here, so it stands still while he is hidden, frozen or flashing white.
void Hero::draw(Canvas& canvas) {
    if (!flash_.is_running() && globals().char_hit_delay > 0) {
        --globals().char_hit_delay;
        blink_.draw(canvas, *this);
    } else {
        flash_.draw(canvas, *this);
    }
}

void Hero::draw_overlay(Canvas& canvas) {
    if (!globals().char_controll) return;
    for (const KeyCode code : KeyLayout::codes) layout_.draw(canvas, code, controls().held(code));
}

void add_hero(Catalog& catalog) {
    catalog.add(kind::char_);
}

}  // namespace driftpop
