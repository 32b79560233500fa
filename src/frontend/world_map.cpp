/*
 * Turns the pointer into movement of the map's view. In each step `drag` sets a speed, `glide`
 * moves the view by it and lets it decay, and `spring_back` brings the view out of the margins
 * once the finger is up; the buttons come last. `drag` must run before `glide`, which uses the
 * speed and then records the pointer's place for the next drag. All of this is skipped while
 * `gui_controll` is off or a wipe is under way.
 */
#include "frontend/world_map.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "baked/frontend.hpp"
#include "core/ads.hpp"
#include "core/music.hpp"
#include "core/room_numbers.hpp"
#include "core/wipes.hpp"
#include "frontend/dialogs.hpp"
#include "frontend/kinds.hpp"

namespace driftpop {
namespace {

constexpr double margin = 32;           // units at either end that only a drag or a glide shows
constexpr double spring_speed = 4;      // units a frame
constexpr double glide_friction = 1;    // units a frame, lost each frame
constexpr double least_movement = 0.5;  // units

// Their corners count from the screen's top right, and the last one's from its bottom right.
constexpr Button button_setting{'Z', {-22, 0}, {60, 75}, &pic::spr_button_setting};
constexpr Button button_shop{'X', {-45, 0}, {60, 75}, &pic::spr_button_char};
constexpr Button button_rate{'Q', {-24, -18}, {60, 60}};

Vec2 top_right(const Globals& globals) {
    return {static_cast<double>(globals.width), 0};
}

Vec2 bottom_right(const Globals& globals) {
    return {static_cast<double>(globals.width), static_cast<double>(globals.high)};
}

}  // namespace

constinit const KindOf<WorldMap> kind::swipe_controll{"swipe_controll"};

void WorldMap::create() {
    globals().gui_controll = true;
    game().use_standard_view();
    game().size_view(my_high);
    my_width = room().view.width;
    room().view.move_to({margin, 0});
    drift_left("Backgrounds_3", 0.5);
    drift_left("Backgrounds_2", 0.1);

    keys_.add(controls(), std::array{button_setting, button_shop}, top_right(globals()));
    keys_.add(controls(), std::array{button_rate}, bottom_right(globals()));
    // The exchange reads the request and clears it in one go, so one request opens one dialog.
    if (std::exchange(globals().rate_game, false)) room().spawn(kind::obj_rate_game, position());
    set_music_gain(game(), music_gain);
    start_ad_timers(1, ad_preload_period);
    tell_save_trouble(*this);
}

void WorldMap::look_at(double middle) {
    // The right limit is applied last and wins if the room is too narrow for both. With a view of
    // 228 units in a room of 1000, a middle of 100 gives -14, raised to 32; a middle of 990 gives
    // 876, lowered to 740.
    room().view.x = std::min(std::max(middle - my_width / 2, margin), room().size().x - my_width - margin);
}

void WorldMap::on_back_key() {
    stop_all_sound(game());
    leave_for(room_number::title);
}

void WorldMap::step() {
    if (room().has(kind::back_out_end_room_go_to)) {
        // Whoever is leaving may have stopped the song, which must not start anew under the wipe.
        keys_.remove(controls());
        return;
    }
    switch_music(game(), song::world_map, music_gain, SetGain::on_change);
    if (!globals().gui_controll) return;
    drag();
    glide();
    if (!controls().pointer_held()) spring_back();
    handle_buttons();
}

double WorldMap::pointer_x() const {
    return controls().pointer().x * my_width / game().overlay_size.x;
}

void WorldMap::drag() {
    if (!controls().pointer_held()) return forget_drag();
    // A new touch starts where it lands, though a glide has kept the place of the last one.
    if (!mouse_x_p || controls().pointer_pressed()) mouse_x_p = pointer_x();
    const double xmove = *mouse_x_p - pointer_x();
    // A finger that rests before it lifts leaves no speed, so the view does not glide on. Slow
    // movement is not lost: `glide` then returns early and keeps the old place, so two moves of
    // 0.3 add up to 0.6 and count.
    xmove_s = greater(std::abs(xmove), least_movement) ? xmove : 0;
}

void WorldMap::glide() {
    if (same(xmove_s, 0)) return;
    const double wanted = room().view.x + xmove_s;
    // The bounds here are the room's ends, not the margins, so the view may enter a margin and be
    // sprung back later.
    room().view.x = std::max(0.0, std::min(wanted, room().size().x - my_width));
    mouse_x_p = pointer_x();
    const bool hit_an_end = !same(room().view.x, wanted);
    // A speed of 5 at release carries the view 5 + 4 + 3 + 2 + 1 = 15 units further. At an end of
    // the room the speed is dropped at once.
    xmove_s = hit_an_end ? 0 : sign(xmove_s) * std::max(0.0, std::abs(xmove_s) - glide_friction);
}

void WorldMap::spring_back() {
    Rect& view = room().view;
    // The last step may go past the margin by less than one step: from 30 the view moves to 34 and
    // stays there.
    if (less(view.x, margin)) view.x += spring_speed;
    if (greater(view.right(), room().size().x - margin)) view.x -= spring_speed;
}

void WorldMap::handle_buttons() {
    if (controls().released(button_shop.code)) leave_for(room_number::characters);
    if (controls().released(button_setting.code)) room().spawn(kind::game_setting, position());
    if (controls().released(button_rate.code)) room().spawn(kind::obj_rate_game, position());
}

void WorldMap::draw_overlay(Canvas& canvas) {
    for (const Button& button : {button_setting, button_shop}) {
        const bool pressed = globals().gui_controll && controls().held(button.code);
        draw_enlarged(canvas, *button.picture, pressed, top_right(globals()) + button.corner + Vec2{0, 1});
    }
    draw_enlarged(canvas, pic::spr_rate, 0, bottom_right(globals()) + Vec2{-17, -18});
}

void add_world_map(Catalog& catalog) {
    catalog.add(kind::swipe_controll);
}

}  // namespace driftpop
