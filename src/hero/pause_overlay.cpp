#include "baked/overlays.hpp"
#include "core/activation.hpp"
#include "core/ads.hpp"
#include "core/music.hpp"
#include "core/panel.hpp"
#include "core/room_numbers.hpp"
#include "core/settings.hpp"
#include "core/wipes.hpp"
#include "hero/kinds.hpp"
#include "hero/overlays.hpp"
#include "hero/revival.hpp"

namespace driftpop {
namespace {

constexpr double panel_width = 192;  // units
constexpr double music_gain = 0.6;
constexpr SlidingPanel::Slide slide{.rest = 16,
                                    .drop = 192,
                                    .drop_speed = 32,
                                    .overshoot = 32,
                                    .return_speed = 8,
                                    .leave_speed = 16,
                                    .leave_limit = 160};

constexpr Button exit_button{'X', {168, 11}, {48, 48}};
constexpr Button twitter_button{'T', {72, 79}, {60, 60}};
constexpr Button facebook_button{'Y', {97, 79}, {60, 60}};
constexpr Button music_button{'C', {44, 121}, {60, 60}};
constexpr Button sfx_button{'V', {66, 121}, {60, 60}};
constexpr Button home_button{'Z', {22, 121}, {60, 60}, &pic::spr_home};
constexpr Button privacy_button{'6', {22, 101}, {204, 48}, &pic::spr_privacy};
constexpr Button term_button{'7', {104, 101}, {204, 48}, &pic::spr_term};
constexpr Button consent_button{'E', {88, 121}, {105, 60}};
constexpr Button buttons[] = {exit_button, twitter_button, facebook_button, music_button,  sfx_button,
                              home_button, privacy_button, term_button,     consent_button};

class PauseOverlay : public Actor {
public:
    void create() override {
        play_click(*this);
        freeze_level(*this);
    }

    void on_result(const AsyncResult& result) override { take_consent_answer(game(), result); }

    void begin_step() override {
        if (!delete_ || !panel_.slide_out()) return;
        room().remove_all(kind::char_keep_secret);
        thaw_level(room());
        save_coins(game());
        remove();
    }

    void step() override {
        if (panel_.slide_in()) keys_.add(controls(), buttons, corner());
        if (panel_.is_settled()) handle_buttons();
    }

    void draw_overlay(Canvas& canvas) override {
        const Globals& g = globals();
        draw_veil(canvas);
        draw_enlarged(canvas, pic::spr_game_menu, 0, corner());
        draw_enlarged(canvas, pic::spr_game_setting, 0, corner() + Vec2{68, 12});
        draw_buttons(canvas, controls(), buttons, corner());
        draw_button(canvas, controls(), music_button, g.music ? pic::spr_music_on : pic::spr_music_off,
                    corner());
        draw_button(canvas, controls(), sfx_button, g.sfx ? pic::spr_sfx_on : pic::spr_sfx_off, corner());
        if (game().services.google->is_in_eea())
            draw_button(canvas, controls(), consent_button, pic::spr_consent, corner());
    }

private:
    Vec2 corner() const { return {(globals().width - panel_width) / 2, panel_.y_draw()}; }

    void handle_buttons() {
        const Controls& keys = controls();
        Globals& g = globals();
        if (keys.pressed(exit_button.code) && !delete_) {
            leave();
            play_click(*this);
        }
        if (keys.pressed(twitter_button.code)) open(game().build.twitter_url);
        if (keys.pressed(facebook_button.code)) open(game().build.facebook_url);
        if (keys.released(music_button.code)) {
            play_click(*this);
            g.music = !g.music;
            set_music_gain(game(), music_gain);
        }
        if (keys.released(sfx_button.code)) {
            g.sfx = !g.sfx;
            play_click(*this);
        }
        if (keys.released(home_button.code) && !delete_) go_home();
        if (keys.released(privacy_button.code)) open(g.ads_privacy_url);
        if (keys.released(term_button.code)) open(g.ads_term_url);
        if (keys.released(consent_button.code)) review_consent(game());
    }

    void open(const std::string& url) {
        game().open_page(url);
        play_click(*this);
    }

    void go_home() {
        leave();
        stop_all_sound(game());
        wipe_to(*this, room_number::world_map);
        globals().char_controll = false;
        globals().camera_stop = true;
    }

    void leave() {
        save_sound_settings(game());
        delete_ = true;
        keys_.remove(controls());
    }

    SlidingPanel panel_{slide};
    ButtonKeys keys_;
    bool delete_ = false;  ///< it is leaving
};

constexpr KindOf<PauseOverlay> pause_overlay{
    "game_pause", {.depth = overlay_depth, .traits = trait::never_suspended | trait::never_frozen}};

}  // namespace

constinit const Kind& kind::game_pause = pause_overlay;

void add_pause_overlay(Catalog& catalog) {
    catalog.add(pause_overlay);
}

}  // namespace driftpop
