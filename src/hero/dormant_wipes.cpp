// Ways into and out of a level that nothing creates. They act only where a room places them.

#include <algorithm>

#include "baked/hero.hpp"
#include "core/room_numbers.hpp"
#include "hero/bouble.hpp"
#include "hero/hero.hpp"
#include "hero/kinds.hpp"

namespace driftpop {
namespace {

constexpr int frontmost = -9999;

/// Covers the view but for a circle round its position, which closes and stays, or opens and goes.
class Iris : public Actor {
public:
    struct Constants {
        bool opens;
    };

    explicit Iris(const Constants& row) : opens_(row.opens), r(row.opens ? 0 : widest) {}

    void draw(Canvas& canvas) override {
        if (opens_ && r == widest) remove();
        r = std::clamp(r + (opens_ ? speed : -speed), 0, widest);
        canvas.iris({position(), static_cast<double>(r)}, Colour{12, 12, 12});
    }

private:
    static constexpr int widest = 400;  // units
    static constexpr int speed = 8;     // units a frame

    bool opens_;
    int r;
};

/// Black dots, one a cell, whose size changes from column to column.
class DotWave : public Actor {
protected:
    /// `top` is the middle of the column's upper edge; `zoom` scales units to the canvas.
    static void draw_column(Canvas& canvas, Vec2 top, double radius, double zoom = 1) {
        if (at_most(radius, 0)) return;
        for (int row = 0; row < count_y; ++row) {
            canvas.disc({(top + Vec2{0, (row + 0.5) * cell}) * zoom, radius * zoom}, colour::black);
        }
    }

    int columns(int pitch) const { return static_cast<int>(std::lround(room().view.width / pitch)); }

    static constexpr int count_y = 12;
    int count_x = 0;
    double r = 0;  ///< the radius in the outermost column
};

/// Grows from both sides to the middle, then goes on to the next room.
class ClosingWave : public DotWave {
public:
    void create() override {
        count_x = columns(2 * cell);
        set_timer(0, frames);
    }

    void on_timer(int /*id*/) override {
        const int number = number_of_room(room().name());
        if (number >= 0 && number < room_number::last) game().go_to(room_name(number + 1));
    }

    void draw(Canvas& canvas) override {
        r += growth;
        if (count_x_up < count_x) ++count_x_up;
        const Rect& view = room().view;
        for (int i = 0; i <= count_x_up; ++i) {
            draw_column(canvas, {view.x + view.width / 2 + cell * (i - count_x), view.y}, r - growth * i);
            draw_column(canvas, {view.right() - cell * i, view.y}, r - growth * i);
        }
    }

private:
    static constexpr int frames = 50;
    static constexpr double growth = 0.4;  // units a frame, and from column to column

    int count_x_up = 0;  ///< columns shown so far
};

/// Shrinks away, the outer columns first.
class OpeningWave : public DotWave {
public:
    void create() override {
        count_x = columns(cell);
        r = 20;
    }

protected:
    static constexpr double shrink = 0.5;  // units a frame, and from column to column
};

class OpeningWaveFromBothSides : public OpeningWave {
public:
    void create() override {
        OpeningWave::create();
        set_timer(0, frames);
    }

    void on_timer(int /*id*/) override { remove(); }

    void draw_late_overlay(Canvas& canvas) override {
        r -= shrink;
        for (int i = 0; i <= count_x; ++i) {
            const double inset = cell * i;
            draw_column(canvas, {inset, 0}, r + shrink * i, pixels_per_unit);
            draw_column(canvas, {room().view.width - inset, 0}, r + shrink * i, pixels_per_unit);
        }
    }

private:
    static constexpr int frames = 60;
};

/// Lies over the room's top-left corner, wherever the view is.
class OpeningWaveFromTheRight : public OpeningWave {
public:
    void draw(Canvas& canvas) override {
        r -= shrink;
        for (int i = 0; i <= count_x; ++i) {
            draw_column(canvas, {room().view.width - cell * i, 0}, r + shrink * i);
        }
    }
};

constexpr KindOf<ClosingWave> end_level_wave{"end_level_wave", {.depth = frontmost}};

class CarrierBurst : public Actor {
public:
    void on_animation_end() override {
        room().spawn(end_level_wave, position());
        remove();
    }
};

constexpr KindOf<CarrierBurst> object15{"object15", {.picture = &pic::spr_bouble_explo_a}};

/// A bouble that wobbles now and then. Once `active`, it carries the hero up and away.
class CarrierBouble : public Actor {
public:
    enum Timer { wobble, burst };

    void create() override { depth -= 10; }

    void on_timer(int id) override {
        if (id == wobble) {
            animate(*picture);
        } else {
            room().spawn(object15, position(), depth);
            remove();
        }
    }

    void step() override {
        if (!active) return;
        if (blink > 0) --blink;
        y -= rise;
        if (Instance* hero = find_hero(room())) hero->move_to(position());
        room().remove_all(kind::obj_bouble);
    }

    void on_animation_end() override {
        hold_frame(0);
        set_timer(wobble, rest_frames);
    }

    void draw(Canvas& canvas) override {
        const Style look{.shader_white = active && blink > 0};
        if (look.shader_white) --blink;
        if (at_least(count, pic::sprite261.frames)) count = 0;
        count += glitter_speed;
        canvas.picture(pic::sprite261, static_cast<int>(count), position(), look);
        if (active) canvas.picture(*globals().char_spr_idle, 0, position() + to_feet, look);
        draw_self(canvas, look);
    }

    bool active = false;

private:
    static constexpr int rest_frames = 60;
    static constexpr double rise = 0.2;           // units a frame
    static constexpr double glitter_speed = 0.2;  // picture frames a frame
    static constexpr Vec2 to_feet{0, 10};

    int blink = 15;    ///< counts down while it is drawn white
    double count = 0;  ///< the frame of its glitter
};

/// The stand under the carrier bouble.
class CarrierStand : public Actor {
public:
    void create() override { depth += 10; }
};

constexpr KindOf<CarrierBouble> object13{"object13", {.picture = &pic::spr_carrier_bouble}};
constexpr KindOf<CarrierStand> object14{"object14", {.picture = &pic::spr_carrier_stand}};
constexpr KindOf<Iris> irises[] = {
    {"end_level_circle", {.depth = frontmost}, {.opens = false}},
    {"begin_level_circle", {.depth = frontmost}, {.opens = true}},
};
constexpr KindOf<OpeningWaveFromBothSides> left_to_right{"begin_level_wave_left_to_right",
                                                         {.depth = frontmost}};
constexpr KindOf<OpeningWaveFromTheRight> right_to_left{"begin_level_wave_right_to_left",
                                                        {.depth = frontmost}};

}  // namespace

void add_dormant_wipes(Catalog& catalog) {
    catalog.add(object13, object14, object15, irises, end_level_wave, left_to_right, right_to_left);
}

}  // namespace driftpop
