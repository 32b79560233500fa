#include <algorithm>

#include "baked/frontend.hpp"
#include "core/ads.hpp"
#include "core/level_kinds.hpp"
#include "core/room_numbers.hpp"
#include "core/wipes.hpp"
#include "frontend/dialogs.hpp"
#include "frontend/kinds.hpp"

namespace driftpop {
namespace {

constexpr Vec2 mascot_offset{16, -1};  // units from the logo

/// The logo is narrowed where the view is not wide enough for it, as on a 4:3 display.
Vec2 logo_scale(const Rect& view) {
    return {std::min(1.0, view.width / pic::sprite401.width), 1};
}

/// "Tap to start": flickers three times, then rests.
class Prompt : public Actor {
public:
    void create() override { set_timer(0, 10); }

    void on_timer(int /*id*/) override {
        const bool burst_over = ++flash > 6;
        visible = burst_over || !visible;
        if (burst_over) flash = 0;
        set_timer(0, burst_over ? 100 : 3);
    }

    void draw(Canvas& /*canvas*/) override {}
    void draw_end(Canvas& canvas) override { draw_self(canvas); }

private:
    int flash = 0;  ///< toggles so far in this burst
};

constexpr KindOf<Prompt> prompt{"object825", {.picture = &pic::title_prompt}};

/// The logo after the tap: it flashes and jumps while the mascot ducks behind it.
class ThrownLogo : public Actor {
public:
    void create() override {
        body().apply_force({0, -15000});
        set_timer(0, 7);
        animate(pic::sprite402, 4.99, -1);
    }
    void on_timer(int /*id*/) override { wipe_to(*this, room_number::world_map); }
    void on_animation_end() override { draw_s = false; }

    void draw(Canvas& canvas) override {
        if (draw_s) canvas.picture(pic::sprite402, frame(), position() + mascot_offset);
        canvas.picture(pic::sprite401, 0, position(),
                       {.scale = logo_scale(room().view), .shader_white = flash > 0});
        flash = std::max(0, flash - 1);
    }

private:
    int flash = 7;       ///< frames still to be drawn white
    bool draw_s = true;  ///< the mascot still shows
};

constexpr KindOf<ThrownLogo> thrown_logo{
    "start1", {.body = {.motion = Motion::falling, .shape = Rect{0, 8, 16, 16}, .mass = 14}}};

/// Plays the intro and waits for a tap. It stands where the logo rests; its animation is the mascot's.
class Title : public Actor {
public:
    void create() override {
        hold_frame(0);
        y_set = y;
        game().size_view(view_height);
        room().view.move_to({x - room().view.width / 2, 0});
        send_age_flags();
        if (Instance* notice = tell_save_trouble(*this)) msg = *notice;
    }

    void on_back_key() override {
        if (active && !msg) msg = room().spawn(kind::obj_exit_game, position());
    }

    void step() override {
        if (controls().pointer_pressed() && draw_char_ex >= intro_end && active && !msg) start_game();
        play_intro();
        if (draw_char_ex > bob_start) bob();
    }

    void on_animation_end() override {
        hold_frame(picture->frames - 1);
        room().spawn(prompt, {144, 120}, depth);
    }

    void draw(Canvas& canvas) override {
        const Rect& view = room().view;
        canvas.picture(pic::sprite4001, 0, {view.x - icon_x, view_height / 2.0});
        canvas.picture(pic::sprite400, 0, {view.right() - side_width + icon_x, view_height / 2.0});
        if (!active) return;
        canvas.picture(pic::sprite401, 0, {x, y - y_text}, {.scale = logo_scale(view)});
        if (draw_char_ex >= mascot_entry) canvas.picture(pic::sprite402, frame(), position() + mascot_offset);
    }

private:
    static constexpr int view_height = 128;  // units
    static constexpr int side_width = 80;
    static constexpr int overshoot = 16;
    static constexpr int mascot_entry = 15;  // frames after the logo has come to rest
    static constexpr int bob_start = 25;
    static constexpr int intro_end = 50;

    void send_age_flags() const {
        const bool under_age = globals().UserAge < age_of_consent;
        if (under_age) game().services.google->set_under_age(true);
        if (globals().Ads_NetWork == ad_network::applovin) {
            game().services.applovin->set_under_16(under_age ? "Yes" : "No");
        }
    }

    void play_intro() {
        if (y_text <= -overshoot) up_text = true;
        if (!up_text) {
            y_text -= 8;
        } else if (y_text < 0) {
            y_text += 4;
        } else if (draw_char_ex < intro_end) {
            if (draw_char_ex == mascot_entry) image_speed = 1;
            ++draw_char_ex;
        }
        if (lay_y > 0) --lay_y;
        if (Layer* ground = room().layer("Tiles_1")) ground->offset.y = lay_y;
        if (up_text && icon_x > 0) icon_x -= 4;
    }

    void bob() {
        constexpr double reach = 2;        // units from its place at which it starts to turn
        constexpr double top_speed = 0.2;  // units a frame
        const bool down = speed_a > 0;
        if (down ? greater(y, y_set + reach) : less(y, y_set - reach)) speed_a = -speed_a;
        speed_ = std::clamp(speed_ + speed_a, -top_speed, top_speed);
        y += speed_;
    }

    void start_game() {
        active = false;
        room().spawn(kind::block, {x, y + 24}, depth);
        room().spawn(thrown_logo, position(), depth);
    }

    double y_text = 256;         ///< how far the logo is above its place
    bool up_text = false;        ///< it has fallen past its place and comes back
    int draw_char_ex = 0;        ///< frames since it came to rest, up to the intro's end
    double lay_y = 32;           ///< how far the ground still has to rise
    double icon_x = side_width;  ///< how far the side pieces still have to slide in
    double y_set = 0;            ///< the middle of the bob
    double speed_ = 0;           ///< of the bob, in units a frame
    double speed_a = 0.02;       ///< its acceleration
    bool active = true;          ///< no tap has been accepted yet
    Handle<> msg;                ///< the exit dialog, or the notice that progress is not saved
};

constexpr KindOf<Title> title{"start", {.picture = &pic::sprite402}};

/// Boubles that rise through the scenery.
class Decoration : public Instance {
public:
    void create() override { alpha = 0.8; }
};

constexpr KindOf<Decoration> decoration{"object752", {.picture = &pic::rising_boubles, .depth = 10}};

}  // namespace

void add_title_screen(Catalog& catalog) {
    catalog.add(title, thrown_logo, prompt, decoration);
}

}  // namespace driftpop
