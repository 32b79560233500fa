/*
 * Runs the account panel that slides in over the game, and the short notice that follows a
 * successful log-out. The panel clears the shared gui_controll flag when it is created and sets it
 * again only after it has slid out, and the sign-in overlay waits for that flag before it asks its
 * question. Closing and logging out both end by setting delete_, which step() turns into the slide
 * out and the removal. The notice is an actor of its own, so it outlives the panel.
 */
#include "baked/services.hpp"
#include "core/panel.hpp"
#include "hero/overlays.hpp"
#include "services/kinds.hpp"
#include "services/sign_in.hpp"

namespace driftpop {
namespace {

constexpr double panel_width = 128;  // units
constexpr int notice_time = 80;      // frames
constexpr SlidingPanel::Slide slide{.rest = 48,
                                    .drop = 192,
                                    .drop_speed = 32,
                                    .overshoot = 16,
                                    .return_speed = 4,
                                    .leave_speed = 16,
                                    .leave_limit = 160};

constexpr Button close_button{'B', {118, 10}, {48, 48}};
/// The game has no achievements, so this one only looks pressed.
constexpr Button achievements_button{'N', {35, 35}, {180, 48}, &pic::spr_google_play_achieve};
constexpr Button log_out_button{'M', {35, 55}, {180, 48}, &pic::spr_google_play_logout};
constexpr Button buttons[] = {close_button, achievements_button, log_out_button};

class PlayPanel : public Actor {
public:
    void create() override {
        play_click(*this);
        globals().gui_controll = false;
    }

    void step() override {
        // The buttons get their keys only in a step where slide_in() reports true, at the corner
        // the panel has then.
        if (panel_.slide_in()) keys_.add(controls(), buttons, corner());
        if (panel_.is_settled() && !delete_) {
            if (controls().pressed(close_button.code)) delete_ = true;
            if (controls().released(log_out_button.code)) log_out();
        }
        // Setting delete_ removes nothing by itself: slide_out() runs in each further step until
        // it reports true, and only then are keys, input and panel given up together.
        if (delete_ && panel_.slide_out()) {
            keys_.remove(controls());
            globals().gui_controll = true;
            remove();
        }
    }

    void draw_overlay(Canvas& canvas) override {
        draw_veil(canvas);
        draw_enlarged(canvas, pic::spr_base_google_play, 0, corner());
        draw_buttons(canvas, controls(), buttons, corner());
    }

private:
    // Centres the panel across the view: a width of 320 gives x = (320 - 128) / 2 = 96. Drawing
    // and keys both use this corner, so they must change together.
    Vec2 corner() const { return {(globals().width - panel_width) / 2, panel_.y_draw()}; }

    void log_out() {
        CloudSave& cloud = *game().services.cloud;
        cloud.sign_out();
        // If the account is still signed in, delete_ stays false and the panel remains open for
        // another try.
        if (cloud.is_signed_in()) return game().services.system->show_message("Logging out has failed.");
        room().spawn(kind::obj_googleplay_logout, position(), depth);
        delete_ = true;
    }

    SlidingPanel panel_{slide};
    ButtonKeys keys_;
    bool delete_ = false;  ///< it is leaving
};

class LogOutNotice : public Actor {
public:
    void create() override { set_timer(0, notice_time); }

    /// The panel has given the input back long before, and another dialog may own it by now.
    void on_timer(int /*id*/) override { remove(); }

    void draw_overlay(Canvas& canvas) override {
        draw_notice(canvas, "[Google Play Services]Logging out successfully");
    }
};

constexpr KindOf<PlayPanel> play_panel{"obj_achiment", {.depth = overlay_depth}};
constexpr KindOf<LogOutNotice> log_out_notice{"obj_googleplay_logout", {.depth = overlay_depth}};

}  // namespace

constinit const Kind& kind::obj_achiment = play_panel;
constinit const Kind& kind::obj_googleplay_logout = log_out_notice;

void add_play_panel(Catalog& catalog) {
    catalog.add(play_panel, log_out_notice);
}

}  // namespace driftpop
