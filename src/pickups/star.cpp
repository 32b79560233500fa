/*
 * Takes a level's star from its white silhouette to its pickup. The flash spawns the star when its
 * timer ends; the star then turns and rests in the rhythm of Spinning until the hero touches it,
 * when it spawns its effects and the banner, sets a global flag and removes itself. The banner
 * slides in, fills and slides out by its own counters, with no further word from the star. The
 * ornament and the medal share the rhythm but leave that flag alone.
 */
#include "pickups/star.hpp"

#include "baked/pickups.hpp"
#include "baked/sounds.hpp"
#include "core/effects.hpp"
#include "core/save_keys.hpp"
#include "hero/hero.hpp"
#include "pickups/banner.hpp"
#include "pickups/kinds.hpp"
#include "pickups/spinning.hpp"

namespace driftpop {
namespace {

constexpr int star_depth = 10;
constexpr int effect_depth = -10;

/// Drops in from above, fills an empty star with gold and leaves. Lengths are in units.
class StarBanner : public Actor {
public:
    // Keeps the star empty until step starts the animation.
    void create() override { hold_frame(0); }

    void step() override {
        // The phases follow one another: 128 / 8 = 16 frames of descent, 16 / 4 = 4 frames of
        // settling, and only then does the count start.
        if (y_up > 0) {
            y_up -= slide_speed;
        } else if (y_down > 0) {
            y_down -= settle_speed;
        } else {
            ++delete_count;
        }
        // The test is for equality so that the filling starts once; a later restart would undo the
        // hold in on_animation_end.
        if (delete_count == frames_before_filling) image_speed = 1;
        if (delete_count > frames_shown) y_delete -= slide_speed;
        // The banner leaves by 8 units a frame and is removed at -136, the first value beyond
        // -128.
        if (y_delete < -slide) remove();
    }

    // Stays on the last frame, so that the filled star does not run through its animation again.
    void on_animation_end() override { hold_frame(picture->frames - 1); }

    void draw_overlay(Canvas& canvas) override {
        // The top starts at 8 + 16 - 128 = -104, reaches 24 at the end of the descent and settles
        // at 8.
        const double top = resting_top + y_down - y_up + y_delete;
        const Vec2 corner = draw_banner_panel(canvas, globals(), pic::sprite420, top);
        draw_enlarged(canvas, *picture, frame(), corner + Vec2{14, 5});
        draw_enlarged(canvas, pic::sprite4201, 0, corner + Vec2{38, 22});
    }

private:
    static constexpr int resting_top = 8;
    static constexpr int slide = 128;
    static constexpr int slide_speed = 8;
    static constexpr int settle_speed = 4;
    static constexpr int frames_before_filling = 10;
    static constexpr int frames_shown = 80;

    int y_up = slide;      ///< still to descend
    int y_down = 16;       ///< of the overshoot, still to undo
    int y_delete = 0;      ///< slid out; negative
    int delete_count = 0;  ///< frames since it settled
};

constexpr KindOf<StarBanner> star_draw_gui{
    "star_draw_gui", {.picture = &pic::sprite42011, .traits = trait::never_suspended, .hidden = true}};
constexpr KindOf<OneShot> obj_star_ex{
    "obj_star_ex", {.picture = &pic::spr_star_ex, .depth = effect_depth}, {&snd::s_star, 10}};
constexpr KindOf<OneShot> obj_medal_ex{"obj_medal_ex", {.picture = &pic::spr_medal_ex, .depth = -9}};

/// Rests and turns as the star does, but cannot be taken.
class StarOrnament : public Spinning<Actor> {
public:
    StarOrnament() : Spinning(50) {}

    void create() override { rest(time); }
};

class Star : public StarOrnament {
public:
    void create() override {
        // Starts the first rest, whose timer sets off the first spin.
        StarOrnament::create();
        // Only the picture differs for a banked star; it can be taken again like any other.
        if (store().read(save_key::star(room().name())) == 1) picture = &pic::sprite1272;  // banked already
    }

    void step() override {
        // The shine counts its own frames, so it goes on while the star rests.
        dust_image_index += shine.speed;
        if (at_least(dust_image_index, shine.frames)) dust_image_index = 0;
        if (!room().meets(kind::char_, box())) return;
        room().spawn(obj_star_ex, position());
        room().spawn(star_draw_gui, position());
        room().spawn(kind::ex_flash, position(), effect_depth);
        // Only the flag is set here; nothing is written to the store.
        globals().char_get_star = true;
        remove();
    }

    void draw(Canvas& canvas) override {
        // The shine is drawn first and so lies behind the star. The tolerance keeps a sum that
        // falls a hair short of 3 from being cut down to frame 2.
        canvas.picture(shine, static_cast<int>(dust_image_index + real_tolerance), position());
        draw_self(canvas);
    }

private:
    static constexpr const Picture& shine = pic::sprite1271;

    double dust_image_index = 0;  ///< the shine's frame
};

class StarFlash : public Actor {
public:
    void create() override {
        hold_frame(0);
        set_timer(0, frames_white);
    }
    void on_timer(int /*id*/) override {
        // The star appears exactly where the silhouette stood.
        room().spawn(kind::star, position());
        remove();
    }
    void draw(Canvas& canvas) override { draw_white(canvas); }

private:
    static constexpr int frames_white = 7;
};

/// A keepsake: it sparkles away when touched and counts for nothing.
class Medal : public Spinning<Actor> {
public:
    Medal() : Spinning(100) {}

    void step() override {
        if (!room().meets(kind::char_, box())) return;
        room().spawn(obj_medal_ex, position());
        remove();
    }
};

constexpr KindDef star_look{.picture = &pic::spr_star, .depth = star_depth};
// The flash is built from star_look and so goes without this trait.
constexpr KindDef placed = star_look.with(trait::placeable);

constexpr KindOf<Star> level_star{"star", placed};
constexpr KindOf<StarFlash> white_star{"star_flash", star_look};
constexpr KindOf<StarOrnament> star_ex{"star_ex", placed.with(pic::spr_star_ornament)};
constexpr KindOf<Medal> obj_medal{"obj_medal", placed.with(pic::spr_medal)};

}  // namespace

namespace kind {
// These references let other files name the two kinds while their types stay private to this one.
// Being constinit, they are bound before any dynamic initialization runs.
constinit const Kind& star = level_star;
constinit const Kind& star_flash = white_star;
}  // namespace kind

void add_stars(Catalog& catalog) {
    catalog.add(level_star, white_star, obj_star_ex, star_draw_gui, star_ex, obj_medal, obj_medal_ex);
}

}  // namespace driftpop
