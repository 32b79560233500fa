/*
 * Runs a menu panel that slides in, takes input once it has settled, and starts to leave on exit
 * or home. Each step advances the slide; the frame in which it ends registers the touch keys, and
 * from then on key codes are polled. Leaving saves the sound settings, drops the touch keys and
 * sets delete_, after which slide_out, called by the derived class, moves the panel away. The
 * sound switches live in the shared globals, so drawing and the music gain read the same flags.
 */
#include "core/menu.hpp"

#include <array>

#include "baked/overlays.hpp"
#include "core/ads.hpp"
#include "core/music.hpp"
#include "core/settings.hpp"
#include "core/wipes.hpp"

namespace driftpop {
namespace {

constexpr double panel_width = 192;  // units
// The top starts at 16 - 192 + 32 = -144, falls in 6 frames to 48 and climbs back in 4 frames to
// 16. On leaving, the eleventh frame brings the rise to 176, the first value past 160.
constexpr SlidingPanel::Slide slide{.rest = 16,
                                    .drop = 192,
                                    .drop_speed = 32,
                                    .overshoot = 32,
                                    .return_speed = 8,
                                    .leave_speed = 16,
                                    .leave_limit = 160};

// Corners are in units but sizes in overlay pixels, so 60 pixels cover 20 units. Buttons without a
// picture here are either left to the panel's own picture or drawn separately in draw_overlay.
constexpr Button twitter_button{'T', {72, 79}, {60, 60}};
constexpr Button facebook_button{'Y', {97, 79}, {60, 60}};
constexpr Button music_button{'C', {44, 121}, {60, 60}};
constexpr Button sfx_button{'V', {66, 121}, {60, 60}};
constexpr Button privacy_button{'6', {22, 101}, {204, 48}, &pic::spr_privacy};
constexpr Button term_button{'7', {104, 101}, {204, 48}, &pic::spr_term};
constexpr Button consent_button{'E', {88, 121}, {105, 60}};
constexpr Button common_buttons[] = {twitter_button, facebook_button, music_button,  sfx_button,
                                     privacy_button, term_button,     consent_button};

}  // namespace

Menu::Menu(const Variant& variant)
    : variant_(variant),
      exit_button{variant.exit_key, {168, 11}, {48, 48}},
      home_button{variant.home_key, {22, 121}, {60, 60}},
      panel_(slide) {}

void Menu::step() {
    // True in a single frame, so the keys are registered once, and at the resting corner. Earlier
    // they would be fixed at a place that the panel is still moving through.
    if (panel_.slide_in()) {
        keys_.add(controls(), common_buttons, corner());
        keys_.add(controls(), std::array{exit_button, home_button}, corner());
    }
    if (panel_.is_settled()) handle_buttons();
}

void Menu::draw_overlay(Canvas& canvas) {
    const Globals& g = globals();
    draw_veil(canvas);
    draw_enlarged(canvas, pic::spr_game_menu, 0, corner());
    draw_enlarged(canvas, pic::spr_game_setting, 0, corner() + Vec2{68, 12});
    draw_buttons(canvas, controls(), common_buttons, corner());
    draw_button(canvas, controls(), home_button, pic::spr_home, corner());
    draw_button(canvas, controls(), music_button, g.music ? pic::spr_music_on : pic::spr_music_off, corner());
    draw_button(canvas, controls(), sfx_button, g.sfx ? pic::spr_sfx_on : pic::spr_sfx_off, corner());
    if (game().services.google->is_in_eea()) {
        draw_button(canvas, controls(), consent_button, pic::spr_consent, corner());
    }
}

Vec2 Menu::corner() const {
    const double x_draw = (globals().width - panel_width) / 2;
    return {x_draw, panel_.y_draw()};
}

void Menu::handle_buttons() {
    const Controls& keys = controls();
    Globals& g = globals();
    if (keys.released(privacy_button.code)) open(g.ads_privacy_url);
    if (keys.released(term_button.code)) open(g.ads_term_url);
    const bool exits =
        variant_.exits_on_press ? keys.pressed(exit_button.code) : keys.released(exit_button.code);
    // Input is still handled while the panel slides out, so delete_ keeps a second exit or home
    // from running leave again.
    if (exits && !delete_) {
        leave();
        play_click(*this);
    }
    if (keys.pressed(twitter_button.code)) open(game().build.twitter_url);
    if (keys.pressed(facebook_button.code)) open(game().build.facebook_url);
    if (keys.released(music_button.code)) {
        play_click(*this);
        // Flipped before the gain is set, because set_music_gain reads this flag and sends 0 while
        // it is false.
        g.music = !g.music;
        set_music_gain(game(), variant_.music_gain);
    }
    if (keys.released(sfx_button.code)) {
        g.sfx = !g.sfx;
        play_click(*this);
    }
    if (keys.released(home_button.code) && !delete_) go_home();
    if (keys.released(consent_button.code)) review_consent(game(), is_under_age());
}

void Menu::open(const std::string& url) {
    game().open_page(url);
    play_click(*this);
}

// No click is played here, as stop_all_sound would cut it off. on_home comes last, when the wipe
// has already been started.
void Menu::go_home() {
    leave();
    stop_all_sound(game());
    wipe_to(*this, variant_.home_room);
    on_home();
}

void Menu::leave() {
    save_sound_settings(game());
    delete_ = true;
    keys_.remove(controls());
}

}  // namespace driftpop
