/*
 * Shows the chosen character between its two neighbours in a ring and lets the player turn the
 * ring, pick an owned character or return to the world map. Unlock points are read from the store
 * once, in create(), and from then on points_ decides whether a portrait is a shadow, has a
 * progress bar or can be picked. Browsing changes only my_char_select; select() is what puts the
 * choice in the globals and the store. The shop adds its touch keys to the same keys_, so
 * leave_for() takes them away too.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "baked/core.hpp"
#include "baked/fonts.hpp"
#include "baked/frontend.hpp"
#include "core/ads.hpp"
#include "core/characters.hpp"
#include "core/room_numbers.hpp"
#include "core/save_keys.hpp"
#include "frontend/fairy_shop.hpp"
#include "frontend/kinds.hpp"
#include "frontend/screen.hpp"

namespace driftpop {
namespace {

constexpr double points_to_own = 20;
constexpr int preload_period = 20 * frames_per_second;

// The corners of the first three count from the middle of the screen's top.
constexpr Button prev_button{'N', {-74, 56}, {60, 60}};
constexpr Button next_button{'M', {54, 56}, {60, 60}};
constexpr Button select_button{'S', {-16, 80}, {96, 48}};
constexpr Button home_button{'H', {0, 0}, {69, 81}};

/// The character so many places further in the ring of all nine.
int neighbour(int character, int places) {
    // Characters count from 1, so the sum is done from 0 and shifted back. Adding character_count
    // keeps the dividend from going negative: one place back from 1 gives (0 - 1 + 9) % 9 + 1 = 9,
    // and one place on from 9 gives 18 % 9 + 1 = 1.
    return (character - 1 + places + character_count) % character_count + 1;
}

/// Where the player browses the characters and picks one that he owns. It hosts the fairy shop.
class CharacterRoom : public Screen {
public:
    void create() override {
        game().use_standard_view();
        room().view.move_to({x - room().view.width / 2, y - 32});
        drift_left("Bgg3", 0.5);
        drift_left("Bgg2", 0.75);
        // leave_for() clears this flag, and while it is false Home and Select do nothing and no
        // button looks pressed.
        globals().gui_controll = true;
        my_char_select = globals().char_select;
        read_points();

        keys_.add(controls(), std::array{prev_button, next_button, select_button}, top_middle());
        keys_.add(controls(), std::array{home_button});
        shop_.open(*this, keys_);
        start_ad_timers(preload_period, preload_period);
        preload_rewarded_video(game());
    }

    void on_result(const AsyncResult& result) override { shop_.take_result(*this, result); }
    void on_back_key() override { leave_for(room_number::world_map); }

    void step() override {
        shop_.handle_buttons(*this);
        if (controls().pressed(prev_button.code)) browse(-1);
        if (controls().pressed(next_button.code)) browse(+1);
        // leave_for() clears gui_controll, so if Select is released in the same frame its test
        // below fails and only one wipe starts.
        if (controls().released(home_button.code) && globals().gui_controll) {
            My_MobileAds_LoadRewardedVideo(game());
            leave_for(room_number::world_map);
        }
        if (controls().released(select_button.code) && globals().gui_controll && is_owned(my_char_select)) {
            select();
        }
    }

    void draw(Canvas& canvas) override {
        for (const double stretch : {1000, -1000}) {
            canvas.picture(pic::sprite2741, 0, position(), {.scale = {stretch, 1}});
        }
        draw_self(canvas);

        const bool owned = is_owned(my_char_select);
        // Having no entry differs from having 0 points: the first gets no bar at all, the second
        // an empty one.
        if (const auto points = points_of(my_char_select); points && !owned) draw_progress(canvas, *points);
        draw_portrait(canvas, my_char_select, x, 1.5, y + 28);
        if (owned) canvas.picture(pic::sprite376, looks_pressed(select_button), {x, y + 48});
        for (const int side : {-1, 1}) {
            draw_portrait(canvas, neighbour(my_char_select, side), x + 32 * side, 1, y + 32);
        }
    }

    void draw_overlay(Canvas& canvas) override {
        draw_enlarged(canvas, pic::sprite295, looks_pressed(prev_button), top_middle() + Vec2{-64, 56});
        // The arrow of the other button, mirrored by the negative x scale. Position and scale are
        // turned from units into overlay pixels here.
        canvas.picture(pic::sprite295, looks_pressed(next_button),
                       (top_middle() + Vec2{64, 56}) * pixels_per_unit,
                       {.scale = {-pixels_per_unit, pixels_per_unit}});
        draw_enlarged(canvas, pic::sprite380, looks_pressed(home_button), {2, 5});
        shop_.draw(*this, canvas);
        draw_coins(canvas);
    }

private:
    Vec2 top_middle() const { return {globals().width / 2.0, 0}; }
    // The result also serves as the picture's frame number: 0 is up, 1 is pressed.
    bool looks_pressed(const Button& button) const {
        return globals().gui_controll && controls().held(button.code);
    }
    std::optional<double> points_of(int character) const { return points_[character - 1]; }
    // A locked character counts as 0 points. Exactly 20 is enough, 19 is not.
    bool is_owned(int character) const { return points_of(character).value_or(0) >= points_to_own; }

    /// Only chests give points, so they cannot change in this room.
    void read_points() {
        for (int character = 1; character <= character_count; ++character) {
            const std::string key = save_key::unlock_points(character);
            // A missing key leaves the entry empty, which draw_portrait() shows as locked; a
            // stored 0 fills it.
            if (store().has(key)) points_[character - 1] = store().read(key);
        }
    }

    void browse(int places) {
        play_click(*this);
        my_char_select = neighbour(my_char_select, places);
    }

    // Reached only for an owned character, as step() checks that first. The globals get the choice
    // before Char_setup() is handed them.
    void select() {
        globals().char_select = my_char_select;
        store().write("char_select", my_char_select);
        Char_setup(globals());
        leave_for(room_number::world_map);
    }

    /// One without any points is a shadow behind a lock.
    void draw_portrait(Canvas& canvas, int character, double middle, double size, double lock_y) const {
        const Picture& char_draw = character_portrait(character);
        const Vec2 feet{middle, y + 43};
        if (points_of(character)) return canvas.picture(char_draw, 0, feet, {.scale = {size, size}});
        canvas.picture(char_draw, 0, feet, {.scale = {size, size}, .alpha = 0.4, .tint = colour::black});
        canvas.picture(pic::sprite377, 0, {middle, lock_y}, {.scale = {size, size}});
    }

    /// A total too long for its corner moves left, with its icon.
    void draw_coins(Canvas& canvas) const {
        constexpr int margin = 6;  // overlay pixels
        const std::string total = fmt::format("{:.0f}", globals().coins.get());
        // A total 80 pixels wide needs 86 with its margin, so it still starts 96 from the right
        // edge; one 120 wide starts 126 from it and keeps the margin of 6.
        const double left = canvas.visible().right() - std::max(96, font::font0.width(total) + margin);
        canvas.picture(pic::spr_gui_coin, 0, {left - 48, 28}, {.scale = {pixels_per_unit, pixels_per_unit}});
        canvas.text(font::font0, total, {left, 34});
    }

    void draw_progress(Canvas& canvas, double points) const {
        const Vec2 at{x - 16, y + 48};
        // The bar lies under its frame and is stretched by the share reached: 5 points of 20 give
        // 0.25. Owned characters never get here, so the share stays below 1.
        if (points > 0) canvas.picture(pic::sprite3781, 0, at, {.scale = {points / points_to_own, 1}});
        canvas.picture(pic::sprite378, 0, at);
    }

    int my_char_select = 1;                                      ///< the character in the middle
    std::array<std::optional<double>, character_count> points_;  ///< empty for one that is locked
    FairyShop shop_;
};

constexpr KindOf<CharacterRoom> character_room{"object813", {.picture = &pic::character_stage}};

}  // namespace

void add_character_room(Catalog& catalog) {
    catalog.add(character_room);
}

}  // namespace driftpop
