#pragma once

#include <array>

#include "core/effects.hpp"
#include "hero/movement_keys.hpp"

namespace driftpop {

/// The player's character. His position is the middle of his feet. He is never removed inside a
/// level: while he is dead, in water or leaving, he is parked, hidden, outside the room.
class Hero : public Actor {
public:
    static constexpr Box own_box{-5, -14, 4, 0};
    static constexpr Vec2 parking_place{-99, -99};
    static constexpr int invulnerable_frames = 200;

    void create() override;
    void on_result(const AsyncResult& result) override;
    void on_timer(int id) override;
    void step() override;
    void draw(Canvas& canvas) override;
    void draw_overlay(Canvas& canvas) override;

    bool is_parked() const { return !visible; }
    Vec2 respawn_point() const { return {respawn_x, respawn_y}; }

    /// What a big falling block does to him: a heart, his death animation and a late revival.
    void crush();
    /// Puts him back into play, invulnerable.
    void revive_at(Vec2 place);
    /// Has the movement keys follow the layout in the globals from the next frame on.
    void rebuild_keys_soon() { set_timer(rebuild_keys_timer, 1); }

    bool get_hit = false;  ///< knocked back or parked: no control and no contacts
    bool death = false;    ///< a hit is pending
    double respawn_x = 0;  ///< where he last stood safely
    double respawn_y = 0;

private:
    enum Timer {
        shot_timer,
        take_off_timer,
        attack_timer,
        knock_back_timer,
        rebuild_keys_timer,
        seconds_timer,
        ad_preload_timer,
    };

    // hero.cpp
    void add_movement_keys();
    void add_icon_keys() const;
    void choose_gamepad();
    void count_second();
    void fire_shot();

    // hero_movement.cpp
    void move_by_input();
    bool holds(int direction) const;
    void run(int direction);
    void choose_ground_picture();
    void ride_moving_ground();
    void leave_moving_ground();
    void try_jump();
    void fall_and_land();
    void try_shot();
    void launch(double force);

    // hero_contacts.cpp
    void open_overlays();
    void touch_exit();
    void record_respawn_point();
    void resolve_hit();
    void touch_things();
    void touch_bouble();
    void touch_enemy();
    void touch_water();
    void touch_boss_or_hazard();
    void take_hit();
    void pay_heart_and_return(int revival_delay);
    void show_death();
    void drop_out();
    void park();

    bool jump = false;      ///< from a take-off, bounce or stomp until he lands
    bool jump_bug = false;  ///< just off the ground: the landing test would still find it
    bool attack = false;    ///< blowing a bouble
    bool win_game = false;  ///< he has touched the exit hole
    int smoke_count = 0;    ///< steps run since the last puff of dust
    bool riding_ = false;   ///< a friction joint was made, though its ground may since have gone
    Handle<> ridden_;
    WhiteFlash flash_;
    Blink blink_;
    KeyLayout layout_;
    std::array<TouchKey, KeyLayout::codes.size()> movement_keys_{};
};

namespace kind {
extern const KindOf<Hero> char_;
}  // namespace kind

/// Null before he has arrived, and while an overlay has frozen him.
inline Hero* find_hero(Room& room) {
    return room.first(kind::char_);
}

}  // namespace driftpop
