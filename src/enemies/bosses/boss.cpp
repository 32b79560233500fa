/*
 * Gives the fighting states of a boss their shield, their blinking and their way into death, and
 * then plays that death. The hit delay lives in the globals and so outlasts each single state:
 * step reads it to decide whether the shield is up, and draw counts it down.
 */
#include "enemies/bosses/boss.hpp"

#include "baked/bosses.hpp"
#include "baked/sounds.hpp"
#include "core/level_kinds.hpp"
#include "core/music.hpp"
#include "enemies/bosses/arena.hpp"
#include "hero/bouble.hpp"

namespace driftpop {
namespace {

constexpr double flash_rise = 0.1;  // opacity a frame
constexpr double flash_fall = 0.05;
constexpr double flash_peak = 1.2;
constexpr double marker_lookahead = 16;  // units

constexpr int dying_frames = 150;
constexpr int frames_between_pops = 10;

}  // namespace

void FightState::step() {
    const bool shiled = globals().boss_hit_delay > 0 || is_always_shielded();
    if (shiled) {
        burst_at_shield(kind::obj_bouble_big);
        if (boss_.shield_bursts_shots) burst_at_shield(kind::obj_bouble);
    }
    fight();
}

// At most one bouble of the given kind bursts in a step. The flash starts over from 0 even if one
// is still running.
void FightState::burst_at_shield(const Kind& boubles) {
    Instance* bouble = room().find(boubles, Circle{position() + boss_.shield.centre, boss_.shield.radius});
    if (!bouble) return;
    burst_bouble(*bouble);
    play(snd::s_boss_shiled, 10);
    flash_ = {.shiled_alpha = 0, .shiled_alpha_speed = flash_rise};
}

// An override has to call this, or the hit delay would not run down.
void FightState::draw(Canvas& canvas) {
    // Counting here pauses the invulnerability whenever there is no state to trap.
    if (globals().boss_hit_delay > 0) {
        --globals().boss_hit_delay;
        blink_.draw(canvas, *this);
    } else {
        draw_self(canvas);
    }
    draw_shield(canvas);
}

void FightState::draw_shield(Canvas& canvas) {
    // The opacity climbs by 0.1 a draw until it passes 1.2, then falls by 0.05. The draw that
    // takes it below 0 is the last to change it, as the second test then fails.
    if (greater(flash_.shiled_alpha, flash_peak)) flash_.shiled_alpha_speed = -flash_fall;
    if (at_least(flash_.shiled_alpha, 0)) flash_.shiled_alpha += flash_.shiled_alpha_speed;
    canvas.picture(pic::spr_boss_buffler_shiled, 0, position() + boss_.shield_picture_at,
                   {.alpha = flash_.shiled_alpha});
}

void FightState::die_if_beaten() {
    if (globals().boss_hp > 0) return;
    room().spawn(*boss_.death, position(), depth).face(facing());
    remove();
}

// At x 100 with speed -0.5 the probe lies at 84; a marker there makes the result 0.5.
double FightState::turned_at_markers(double speed) const {
    const Vec2 ahead{x + sign(speed) * marker_lookahead, y};
    return room().meets(kind::block_stop_obj, ahead) ? -speed : speed;
}

void BossDeath::create() {
    set_music_gain(game(), 0, row_.music_fade_ms);
    set_timer(pop_timer, 1);
    set_timer(blast_timer, dying_frames);
}

void BossDeath::on_timer(int id) {
    if (id == pop_timer) {
        play(snd::s_boss_explo1, 10);
        set_timer(pop_timer, frames_between_pops);
        return;
    }
    clear_arena(room(), position() + row_.blast_at);
    remove();
    // The creation took the music's gain to 0, so the world song needs its own gain here.
    switch_music(game(), row_.world_song, row_.world_song_gain, SetGain::always);
}

}  // namespace driftpop
