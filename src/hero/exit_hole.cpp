/*
 * Runs the end of a level, from the pulsing goal that draws in specks to the return to the world
 * map. While open, the hole re-arms a timer that spawns specks around it. Once the hero has been
 * parked, the whirl fades out over the hole and tells it to close. The end of the closing
 * animation then saves the results and starts the wipe, so progress is written only after both
 * effects have played out.
 */
#include "hero/exit_hole.hpp"

#include "baked/hero.hpp"
#include "baked/sounds.hpp"
#include "core/room_numbers.hpp"
#include "core/save_keys.hpp"
#include "core/settings.hpp"
#include "core/wipes.hpp"
#include "hero/hero.hpp"
#include "hero/kinds.hpp"

namespace driftpop {
namespace {

/// A speck that the hole draws straight in.
class InfallingSpeck : public Actor {
public:
    void create() override {
        alpha = 0;
        hold_frame(0);
    }

    void step() override {
        if (const ExitHole* hole = room().first(kind::obj_black_hole)) {
            move_to(position() + step_toward(position(), hole->position(), speed));
        }
        // Once the peak is reached, rise stays false, so the speck fades in and out just once:
        // about 20 frames up to 0.8, then about 40 back down to 0.
        rise = rise && less(alpha, brightest);
        alpha += rise ? fade_in : -fade_out;
        if (room().meets(kind::obj_black_hole, position())) remove();
    }

private:
    static constexpr double speed = 0.4;  // units a frame
    static constexpr double brightest = 0.8;
    static constexpr double fade_in = 0.04;  // opacity a frame
    static constexpr double fade_out = 0.02;

    bool rise = true;  ///< it is still fading in
};

/// A speck that spirals in on the point where it is placed.
class SpirallingSpeck : public Actor {
public:
    void create() override {
        xset = x;
        yset = y;
        alpha = 0;
        hold_frame(0);
    }

    // The radius shrinks from 32 by 0.1 a frame, so the trip takes about 320 frames and 640
    // degrees, a little under two turns.
    void step() override {
        move_to(Vec2{xset, yset} + polar(orbit_angle, radiang));
        orbit_angle = std::fmod(orbit_angle + angle_speed, 360);
        if (greater(radiang, 0)) {
            radiang -= infall;
        } else {
            remove();
        }

        if (less(alpha, 1)) {
            alpha += fade_in;
        } else if (!active) {
            active = true;
            image_speed = 1;
        }
        // Zero until the animation ends. After that the fade-in above still runs whenever alpha is
        // below 1, so the net loss is then 0.02 a frame, not 0.03.
        alpha += alpha_change;
    }

    void on_animation_end() override {
        hold_frame(picture->frames - 1);
        alpha_change = -fade_out;
    }

private:
    static constexpr double angle_speed = 2;  // degrees a frame
    static constexpr double infall = 0.1;     // units a frame
    static constexpr double fade_in = 0.01;   // opacity a frame
    static constexpr double fade_out = 0.03;

    double xset = 0;  ///< the centre
    double yset = 0;
    double radiang = 32;  ///< the radius
    double orbit_angle = 90;
    double alpha_change = 0;
    bool active = false;  ///< its animation has been started
};

class ExitWhirl : public Actor {
public:
    void create() override {
        picture = globals().char_spr_black_hole_ex;
        // At 0.05 a frame, 5 lasts about 100 frames, and only the last 20 or so, below 1, look
        // faded.
        alpha = 5;  // so it stays opaque for most of its life
        set_timer(0, sound_delay);
    }

    void on_timer(int /*id*/) override { play(snd::s_char_black_hole1, 10); }

    void step() override {
        alpha -= fade;
        if (at_least(alpha, 0)) return;
        for (ExitHole* hole : room().all(kind::obj_black_hole)) hole->close();
        remove();
    }

    void draw(Canvas& canvas) override {
        const Instance* hero = find_hero(room());
        // The hero is parked and hidden by now, but his current picture can still be read, so his
        // white shape is drawn here first. The count goes up even when no hero is found.
        if (++count <= silhouette_frames && hero) {
            canvas.picture(*hero->picture, 0, position() + to_feet, {.shader_white = true});
        } else {
            draw_self(canvas);
        }
    }

private:
    static constexpr int sound_delay = 10;  // frames
    static constexpr int silhouette_frames = 5;
    static constexpr double fade = 0.05;  // opacity a frame
    static constexpr Vec2 to_feet{0, 8};

    int count = 0;  ///< frames drawn
};

constexpr KindDef speck{.picture = &pic::spr_black_hole_ball, .depth = 251};
constexpr KindOf<InfallingSpeck> obj_black_hole_ball1{"obj_black_hole_ball1", speck};
constexpr KindOf<SpirallingSpeck> obj_black_hole_ball{"obj_black_hole_ball", speck};
constexpr KindOf<ExitWhirl> exit_whirl{"char_black_hole_ex", {.depth = -10}};

bool asks_for_rating(std::string_view room_name) {
    const int level = level_of_room(room_name);
    return level == 2 || level == 10;
}

}  // namespace

namespace kind {
constinit const KindOf<ExitHole> obj_black_hole{
    "obj_black_hole", {.picture = &pic::spr_black_hole, .depth = 252, .traits = trait::placeable}};
// Exposed as a plain Kind because ExitWhirl is local to this file; other code can spawn it but not
// name its type.
constinit const Kind& char_black_hole_ex = exit_whirl;
}  // namespace kind

void ExitHole::create() {
    set_timer(0, time);
}

void ExitHole::on_timer(int /*id*/) {
    // Returning without setting the timer again ends the stream of specks for good.
    if (delete_) return;
    const double direction = random().real(0, 360);
    const double radius = random().real(24, 32);
    room().spawn(obj_black_hole_ball1, position() + polar(direction, radius));
    set_timer(0, time);
}

void ExitHole::step() {
    constexpr double fullest = 1.1;
    constexpr double swell = 0.005;  // scale a frame

    // The scale swings between about 1 and 1.1, some 20 frames each way; rise remembers the
    // direction between the two limits.
    rise = rise && less(scale.x, fullest);
    scale = scale + Vec2{swell, swell} * (rise ? 1 : -1);
    if (less(scale.x, 1)) rise = true;
}

// The flag must be set as well as the picture, since on_animation_end ignores any animation that
// ends while it is false.
void ExitHole::close() {
    delete_ = true;
    animate(pic::sprite1342);
}

void ExitHole::on_animation_end() {
    if (!delete_) return;
    room().remove_all(obj_black_hole_ball1);
    save_results();
    wipe_to(*this, room_number::world_map);
    if (asks_for_rating(room().name()) && !store().has("rate")) globals().rate_game = true;
    remove();
}

// A star counts once per level: on a replay its key is already stored, so the total stays as it
// was. The win and the coins are saved every time.
void ExitHole::save_results() const {
    const std::string star_key = save_key::star(room().name());
    if (globals().char_get_star && !store().has(star_key)) {
        store().write(star_key, 1);
        globals().star.add(1);
        store().write("star", globals().star.get());
    }
    store().write(save_key::won(room().name()), 1);
    save_coins(game());
}

void add_exit_hole(Catalog& catalog) {
    catalog.add(kind::obj_black_hole, obj_black_hole_ball1, obj_black_hole_ball, exit_whirl);
}

}  // namespace driftpop
