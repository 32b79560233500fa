#include "pickups/chest.hpp"

#include <limits>

#include "baked/hero.hpp"
#include "baked/pickups.hpp"
#include "baked/sounds.hpp"
#include "core/effects.hpp"
#include "core/save_keys.hpp"
#include "hero/hero.hpp"
#include "pickups/banner.hpp"
#include "pickups/kind_table.hpp"
#include "pickups/kinds.hpp"

namespace driftpop {
namespace {

/// Shows a character and fills his unlock bar by the points just won. Lengths are in overlay pixels.
class ChestBanner : public Actor {
public:
    void step() override {
        if (y_offset > 0) y_offset -= drop_speed;
        if (y_up > 0 && y_offset == 0) y_up -= settle_speed;
        if (y_up == 0) fill_or_hold();
        if (delete_ > frames_held) y_delete -= leave_speed;
        if (y_delete < -leave_limit) remove();
    }

    void draw_overlay(Canvas& canvas) override {
        const double top = resting_top - y_offset + y_up + y_delete;
        const Vec2 corner = draw_banner_panel(canvas, globals(), pic::sprite415, top / pixels_per_unit);
        draw_enlarged(canvas, pic::sprite4191, chest_image_index - 1, corner + Vec2{38, 5});
        const Vec2 bar = (corner + Vec2{37, 23}) * pixels_per_unit;
        const double x_pos = bar.x + point_width * (point_start + point_count / counts_a_point);
        canvas.picture(pic::sprite41911, 0, bar,
                       {.scale = {pixels_per_unit, pixels_per_unit}, .shader_postion_x = x_pos});
        draw_enlarged(canvas, *char_spr, 0, corner + Vec2{19, 28});
    }

    const Picture* char_spr = nullptr;  ///< the portrait
    double point_start = 0;             ///< the character's points before this chest
    int point_add = 0;
    int chest_image_index = 1;  ///< 1 for the first chest opened in its level

private:
    static constexpr int resting_top = 48;
    static constexpr int drop_speed = 8;
    static constexpr int settle_speed = 4;
    static constexpr int frames_held = 100;
    static constexpr int leave_speed = 16;
    static constexpr int leave_limit = 128;
    static constexpr double point_width = 5.55;
    static constexpr int counts_a_point = 3;
    static constexpr double fill_speed = 0.5;  // counts a frame

    void fill_or_hold() {
        if (less(point_count, counts_a_point * point_add)) {
            point_count += fill_speed;
        } else {
            ++delete_;
        }
    }

    int y_offset = 64;       ///< still to drop
    int y_up = 16;           ///< of the overshoot, still to undo
    int y_delete = 0;        ///< slid out; negative
    double point_count = 0;  ///< how far the new points have filled in
    int delete_ = 0;         ///< frames since they all have
};

constexpr KindOf<ChestBanner> chest_draw_gui{"chest_draw_gui", {.traits = trait::never_suspended}};
constexpr KindOf<OneShot> chest_ex{"chest_ex", {.picture = &pic::spr_chest_ex, .depth = -10}};

/// Opens at the hero's touch. Only its first opening ever gives points.
class Chest : public Actor {
public:
    void create() override {
        hold_frame(0);
        if (was_opened()) picture = &pic::sprite1292;
    }

    void step() override {
        if (image_speed != 0 || !room().meets(kind::char_, box())) return;
        image_speed = 1;
        play(snd::s_medal, 50);
        game().report(room().name() + "_Chest", "_Chest");
    }

    void on_animation_end() override {
        room().spawn(chest_ex, position());
        if (!was_opened()) award_points();
        remove();
    }

    const Picture* char_spr = nullptr;  ///< the character's portrait
    std::string my_key;                 ///< where his unlock points are saved
    int point_add = 0;

private:
    bool was_opened() const { return store().has(chest_key(position())); }

    void award_points() const {
        if (!store().has(my_key)) store().write(my_key, 0);
        const double point_start = store().read(my_key);

        ChestBanner& banner = room().spawn(chest_draw_gui, position());
        banner.chest_image_index = count_in_level();
        banner.char_spr = char_spr;
        banner.point_add = point_add;
        banner.point_start = point_start;

        store().write(chest_key(position()), 1);
        store().write(my_key, point_start + point_add);
        // Last of all: a copy that counted the chest but lacked its key would count it twice.
        game().upload_save();
    }

    /// Raises the level's count of opened chests and returns it.
    int count_in_level() const {
        const std::string key = save_key::chest_count(room().name());
        const int count = store().read_whole(key, 0, 0, std::numeric_limits<int>::max() - 1) + 1;
        store().write(key, count);
        return count;
    }
};

constexpr KindOf<Chest> treasure_chest{"chest", {.picture = &pic::spr_chest, .depth = 80}};

/// A marker has the box of its chest, so that a room seats it as it would the chest.
constexpr KindDef marker(const Picture& portrait) {
    return {.picture = &portrait, .box = Box{-10, -15, 9, -1}, .traits = trait::placeable};
}

// clang-format off
constexpr KindOf<ChestMarker> markers[] = {
    //                                       character, points
    {"char_chest_2x91",       marker(pic::c_idle_2), {2, 2}},
    {"char_chest_31",         marker(pic::c_idle_3), {3, 2}},
    {"char_chest_51",         marker(pic::c_idle_5), {5, 2}},
    {"char_chest_61",         marker(pic::c_idle_6), {6, 2}},
    {"char_chest_71",         marker(pic::c_idle_7), {7, 2}},
    {"char_chest_81",         marker(pic::c_idle_8), {8, 2}},
    {"char_chest_41",         marker(pic::c_idle_9), {9, 2}},
    {"char_chest_91",         marker(pic::c_idle_4), {4, 2}},
    {"char_chest_add_1x21",   marker(pic::c_idle_2), {2, 1}},
};
// clang-format on

}  // namespace

constinit const Kind& kind::chest = treasure_chest;

std::string chest_key(Vec2 position) {
    return "chest_" + std::to_string(std::lround(position.x)) + std::to_string(std::lround(position.y));
}

const ChestMarker::Constants* ChestMarker::row_of(const Kind& kind) {
    return row_in(markers, kind);
}

void ChestMarker::create() {
    Chest& chest = room().spawn(treasure_chest, position());
    chest.char_spr = picture;
    chest.my_key = save_key::unlock_points(row_.character);
    chest.point_add = row_.points;
    remove();
}

void add_chests(Catalog& catalog) {
    catalog.add(markers, treasure_chest, chest_ex, chest_draw_gui);
}

}  // namespace driftpop
