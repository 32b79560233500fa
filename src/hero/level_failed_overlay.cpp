/*
 * Waits out the hero's death, then slides in a panel that offers the map, another try or a
 * revival. step() drives it: the timer sets active, the released buttons choose, and leave() sets
 * delete_, after which the panel slides out and the overlay removes itself. Off a phone a revival
 * starts at once; on a phone it waits for on_result() to hear that the video was watched.
 */
#include "baked/overlays.hpp"
#include "core/ads.hpp"
#include "core/panel.hpp"
#include "core/room_numbers.hpp"
#include "core/settings.hpp"
#include "core/wipes.hpp"
#include "hero/hero.hpp"
#include "hero/kinds.hpp"
#include "hero/overlays.hpp"
#include "hero/revival.hpp"

namespace driftpop {
namespace {

constexpr double panel_width = 96;        // units
constexpr int frames_before_panel = 100;  // in which the death animation or the splash plays
constexpr SlidingPanel::Slide slide{.rest = 48,
                                    .drop = 192,
                                    .drop_speed = 16,
                                    .overshoot = 16,
                                    .return_speed = 4,
                                    .leave_speed = 16,
                                    .leave_limit = 192};

constexpr Button button_home{'H', {26, 57}, {60, 60}, &pic::spr_home};
constexpr Button button_retry{'G', {50, 57}, {60, 60}, &pic::spr_retry};
constexpr Button button_adreward{'Y', {59, 24}, {87, 66}};
constexpr Button buttons[] = {button_home, button_retry, button_adreward};

class LevelFailedOverlay : public Actor {
public:
    void create() override {
        game().report(room().name() + "_level_failed", "level_failed");
        set_timer(0, frames_before_panel);
        save_coins(game());
        // The wait before the panel gives the video time to load. Readiness is asked again at each
        // draw and each press, so a late video still becomes available.
        preload_rewarded_video(game());
    }

    void on_result(const AsyncResult& result) override {
        // A closed interstitial is used up, so the next is loaded here, unless Ads is off.
        if (is_ad_result(result, "interstitial_closed") && globals().Ads) {
            My_MobileAds_LoadInterstitial(game());
        }
        // One revival is enough: a second would later pull the playing hero back to the respawn point.
        if (is_ad_result(result, "rewardedvideo_watched") && !revived_) {
            revive();
            game().report(room().name() + "_video_watched", "video_watched");
        }
    }

    void on_timer(int /*id*/) override { active = true; }

    void step() override {
        // The test of delete_ keeps the keys from being added again after leave() has taken them
        // away.
        if (active && panel_.slide_in() && !delete_) keys_.add(controls(), buttons, corner());
        // A choice made here can set delete_, and the slide out then begins in this same step.
        if (active && !delete_) handle_buttons();
        if (delete_ && panel_.slide_out()) {
            preload_rewarded_video(game());
            remove();
        }
    }

    void draw_overlay(Canvas& canvas) override {
        if (active) draw_veil(canvas);
        draw_enlarged(canvas, pic::sprite421, 0, corner());
        const Picture& video = offers_video() ? pic::spr_video_ready : pic::spr_video_unavailable;
        draw_button(canvas, controls(), button_adreward, video, corner());
        draw_buttons(canvas, controls(), buttons, corner());
    }

private:
    // Centres the panel: at a width of 320 units its left edge is at (320 - 96) / 2 = 112. The
    // height follows the slide.
    Vec2 corner() const { return {(globals().width - panel_width) / 2, panel_.y_draw()}; }

    // revive() sets char_retry, so no further video is offered while that flag stands.
    bool offers_video() const {
        return game().device.is_phone && !globals().char_retry && is_rewarded_video_ready(game());
    }

    // At most one choice counts in a step. If retry and home are released together, retry wins.
    void handle_buttons() {
        if (controls().released(button_retry.code)) {
            room().spawn(kind::back_out_end_room_reset, position());
            leave();
        } else if (controls().released(button_home.code)) {
            wipe_to(*this, room_number::world_map);
            leave();
        } else if (controls().released(button_adreward.code)) {
            ask_for_revival();
        }
    }

    void ask_for_revival() {
        if (!game().device.is_phone) {
            revive();
        } else if (offers_video()) {
            // Nothing is revived yet, and the panel stays open, so a video broken off early leaves
            // the other choices in reach.
            My_MobileAds_ShowRewardedVideo(game());
            play_click(*this);
        } else {
            play_refusal(*this);
        }
    }

    void revive() {
        globals().char_retry = true;
        revived_ = true;
        // char_add_hp can be set after the spawn because the revival reads it only when its
        // arrival animation ends. With no hero in the room the overlay just leaves.
        if (const Hero* hero = find_hero(room())) start_revival(*hero).char_add_hp = true;
        leave();
    }

    // Only starts the departure. The keys go at once, while the overlay itself lives until step()
    // has slid the panel out.
    void leave() {
        delete_ = true;
        keys_.remove(controls());
    }

    SlidingPanel panel_{slide};
    ButtonKeys keys_;
    bool active = false;   ///< the wait is over
    bool delete_ = false;  ///< it is leaving
    bool revived_ = false;
};

/// Never suspended: the hero may die outside every live zone, and the stopped camera wakes no other.
constexpr KindOf<LevelFailedOverlay> level_failed_overlay{
    "game_retry", {.depth = overlay_depth, .traits = trait::never_suspended}};

}  // namespace

constinit const Kind& kind::game_retry = level_failed_overlay;

void add_level_failed_overlay(Catalog& catalog) {
    catalog.add(level_failed_overlay);
}

}  // namespace driftpop
