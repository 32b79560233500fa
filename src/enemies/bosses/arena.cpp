/*
 * Stages a boss fight from the hero's arrival to the reward. Once the hero enters its area, the
 * trigger closes the gate bricks, spawns the overlay and sets the timer that reveals the boss; a
 * flying boss then hovers and hands over to its hub state. Meanwhile the overlay locks the
 * controls, runs the black bars and afterwards draws the health bar. At the end clear_arena takes
 * the overlay away at once, but the bricks stay until the blast's animation is over. The trigger
 * must set boss_hp before the overlay is created, which takes it as the full health.
 */
#include "enemies/bosses/arena.hpp"

#include <algorithm>

#include "baked/bosses.hpp"
#include "baked/sounds.hpp"
#include "core/effects.hpp"
#include "core/level_kinds.hpp"
#include "enemies/kinds.hpp"
#include "hero/hero.hpp"
#include "pickups/star.hpp"
#include "traps/debris.hpp"
#include "traps/switchable.hpp"

namespace driftpop {
namespace {

/// One cell of a gate. The brick is only its look; the switchable block under it does the blocking.
class GateBrick : public Actor {
public:
    void step() override {
        if (!gate_block_) gate_block_ = room().find(kind::block_knock, position() + Vec2{8, 8});
        if (active && !visible) {
            visible = true;
            flash_ = WhiteFlash(closing_flash_frames);
        }
        if (gate_block_) set_solid(*gate_block_, active);
    }

    void draw(Canvas& canvas) override { flash_.draw(canvas, *this); }

    // The block is an instance of its own, so it has to go with the brick, or the way would stay
    // blocked.
    void on_remove() override {
        play(snd::s_obj_trap_broken, 1);
        room().spawn(kind::trap_brick_explo, position(), -10);
        if (gate_block_) gate_block_->remove();
    }

    bool active = false;  ///< the gate is closed

private:
    static constexpr int closing_flash_frames = 7;

    Handle<> gate_block_;
    WhiteFlash flash_;
};

/// Holds the hero still between two black bars while the boss introduces itself, then shows the
/// boss's health. It exists for as long as the fight lasts.
class BossOverlay : public Actor {
public:
    void create() override {
        boss_hp_max = globals().boss_hp;
        globals().char_controll = false;
        if (Hero* hero = find_hero(room())) hero->picture = globals().char_spr_idle;
    }

    void draw_end(Canvas& canvas) override {
        if (!draw_boss_hp) return;
        // With 5 of 6 hit points left the target is 5 * 46 / 6, about 38.3 units, which the fill
        // reaches from 46 in 16 frames. It starts at 0, so a full bar first takes 92 frames to
        // fill.
        const double target = globals().boss_hp * full_fill / boss_hp_max;
        hp_count += std::clamp(target - hp_count, -fill_speed, fill_speed);

        const Vec2 top_middle = room().view.corner() + Vec2{globals().width / 2.0, 0};
        const Vec2 fill_at = top_middle + Vec2{-16, 5};
        canvas.picture(pic::spr_gui_boss_bar, 0, top_middle);
        canvas.picture(pic::spr_gui_boss_bar_2, 0, fill_at, {.shader_postion_x = fill_at.x + hp_count});
    }

    void draw_late_overlay(Canvas& canvas) override {
        if (draw_boss_hp) return;
        move_bars();
        // The bars have already moved, so the first frame has 1 here and 0 means that they have
        // closed again. Tested before the move, it would end the introduction at once.
        if (black_bar_high_count == 0) {
            globals().char_controll = true;
            globals().camera_stop = false;
            draw_boss_hp = true;
            return;
        }
        const Rect& screen = canvas.visible();
        const double high = black_bar_high_count * pixels_per_unit;
        canvas.rectangle({0, 0, screen.width, high}, colour::black);
        canvas.rectangle({0, screen.height - high, screen.width, high}, colour::black);
    }

private:
    static constexpr int black_bar_high = 32;  // units
    static constexpr int hold_frames = 200;
    static constexpr double full_fill = 46;    // units
    static constexpr double fill_speed = 0.5;  // units a frame

    // The 200th call at full height falls through and leaves 31, which ends the hold. The hero is
    // thus free on the 263rd frame: 32 to grow, 200 at full height, 31 to shrink.
    void move_bars() {
        if (black_bar_high_count == black_bar_high) {
            if (++frames_held_ < hold_frames) return;
            black_bar_high_speed = -1;
        }
        black_bar_high_count += black_bar_high_speed;
    }

    int black_bar_high_count = 0;  ///< the bars' height now
    int black_bar_high_speed = 1;
    int frames_held_ = 0;
    bool draw_boss_hp = false;  ///< the introduction is over
    double hp_count = 0;        ///< the drawn width of the fill
    int boss_hp_max = 1;
};

constexpr KindOf<GateBrick> boss_brick{
    "boss_brick", {.picture = &pic::spr_boss_brick, .traits = trait::placeable, .hidden = true}};
constexpr KindOf<BossOverlay> gui_draw_boss{"gui_draw_boss"};

class FinalBlast : public Actor {
public:
    void create() override { play(snd::s_boss_explo, 10); }

    void on_animation_end() override {
        room().spawn(kind::star_flash, position(), 10);
        remove();
        room().remove_all(boss_brick);
    }
};

constexpr KindOf<FinalBlast> boss_explo{"boss_explo", {.picture = &pic::spr_boss_explo, .depth = -20}};

}  // namespace

void ArenaTrigger::create() {
    globals().boss_hp = hit_points_;
    globals().boss_hit_delay = 0;
    visible = false;
    // Keeps the appearance animation from running out unseen; the appearance timer sets it going.
    hold_frame(0);
}

void ArenaTrigger::step() {
    constexpr int frames_until_appearance = 50;
    // The overlay spawned below marks the fight as begun. Without that test the timer would be set
    // anew in each step the hero stays in the area, and the boss would not appear.
    if (room().has(gui_draw_boss) || !room().meets(kind::char_, area_.moved(position()))) return;

    set_timer(appearance_timer, frames_until_appearance);
    for (GateBrick* brick : room().all(boss_brick)) brick->active = true;
    room().spawn(gui_draw_boss, position());
    play(snd::s_boss_block, 50);
    set_music_gain(game(), 0);
}

void ArenaTrigger::on_timer(int id) {
    if (id != appearance_timer) return;
    visible = true;
    image_speed = 1;
    play(snd::s_boss_show, 50);
}

void FlyingEntrance::create() {
    ArenaTrigger::create();
    row_.reset_cycle(globals());
}

void FlyingEntrance::on_animation_end() {
    // Later ends of the hovering picture must not count, or each would set the hand-over timer
    // back to its full length.
    if (picture == row_.hovering) return;
    animate(*row_.hovering);
    set_timer(hand_over_timer, row_.hovering_frames);
}

void FlyingEntrance::on_timer(int id) {
    ArenaTrigger::on_timer(id);
    if (id != hand_over_timer) return;
    switch_music(game(), song::boss, 1, row_.song_gain);
    // The hub takes over the depth and the animation frame, so that the hovering carries on
    // without a jump.
    room().spawn(*row_.hub, position() + row_.hub_offset, depth).image_index = image_index;
    remove();
}

void clear_arena(Room& room, Vec2 blast_at) {
    room.spawn(boss_explo, blast_at);
    room.remove_all(gui_draw_boss);
}

void add_boss_arena(Catalog& catalog) {
    catalog.add(boss_brick, gui_draw_boss, boss_explo);
}

}  // namespace driftpop
