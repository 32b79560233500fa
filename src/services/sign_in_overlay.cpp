#include "core/panel.hpp"
#include "core/room_numbers.hpp"
#include "core/settings.hpp"
#include "core/wipes.hpp"
#include "hero/overlays.hpp"
#include "services/cloud_copy.hpp"
#include "services/cloud_sync.hpp"
#include "services/kinds.hpp"
#include "services/sign_in.hpp"

namespace driftpop {
namespace {

constexpr int reading_time = 100;  // frames for which a notice stays after the last news

constexpr std::string_view connecting = "[Google Play Services] Connecting... Please wait for a moment.";
constexpr std::string_view question =
    "[Google Play Services]\n While we were synncing, we discovered that you have a better progress saved. "
    "Do you want to load your saved progress? Current unsaved progress will be lost.";

class SignInOverlay : public Actor {
public:
    void create() override {
        game().services.cloud->sign_in();
        request_download(game());
    }

    void on_result(const AsyncResult& result) override {
        if (result.channel != AsyncResult::Channel::dialog) {
            on_download(take_download(game(), result));
        } else if (state_ == State::asking && result.number("id") == question_id_) {
            result.number("status") == 1 ? take_cloud_save() : keep_local_save();
        }
    }

    /// A dialog of the screen may have been opened while it waited, and could lead away after a restore.
    void step() override {
        if (state_ != State::newer || !globals().gui_controll) return;
        // Under a closing wipe, the room would end between a restore and its reload.
        if (room().has(kind::back_out_end_room_go_to)) return end_with({});
        question_id_ = game().services.system->ask(question);
        enter(State::asking);
    }

    void on_timer(int id) override {
        if (id == panel_timer) {
            room().spawn(kind::obj_achiment, position(), depth);
            remove();
        } else {
            load_settings(game(), SettingsLoad::sign_in);
            game().go_to(room_name(room_number::title));
        }
    }

    void draw_overlay(Canvas& canvas) override { draw_notice(canvas, connecting, text1); }

private:
    enum Timer { panel_timer, reload_timer };
    enum class State {
        waiting,
        newer,  ///< the copy is newer, and the question comes as soon as the screen takes input
        asking,
        restored,
    };

    void on_download(const Download& download) {
        using enum Download::Outcome;
        if (state_ != State::waiting || download.outcome == unrelated || download.outcome == pending) return;
        if (download.outcome == copy &&
            stage_cloud_copy(game().store, game().files, game().log, download.text)) {
            set_timer(panel_timer, 0);
            state_ = State::newer;
        } else {
            set_timer(panel_timer, reading_time);
        }
    }

    void take_cloud_save() {
        if (!restore_from_cloud(game())) return end_with("Your saved game progress could not be loaded.");
        text1 = "Loading your saved game progress. Prepare to Restart game!";
        set_timer(reload_timer, reading_time);
        enter(State::restored);
    }

    void keep_local_save() {
        end_with("Upload your new game progress.");
        game().upload_save();
    }

    void end_with(std::string_view news) {
        text1 = news;
        set_timer(panel_timer, reading_time);
        enter(State::waiting);
    }

    /// From the question to the reload nobody may leave: the next screen would save the old coins and
    /// stars, which are still in memory, over the restored ones. Before and after, the screen under it
    /// goes on, so that a service that never answers holds nobody up.
    void enter(State state) {
        const bool held = holds_the_screen(state_);
        state_ = state;
        room().takes_input = !holds_the_screen(state);
        // It asks only while the screen takes input, and gives that back after a No.
        if (held != holds_the_screen(state)) globals().gui_controll = !holds_the_screen(state);
    }

    static bool holds_the_screen(State state) { return state == State::asking || state == State::restored; }

    State state_ = State::waiting;
    int question_id_ = 0;
    std::string_view text1;  ///< the notice's second line
};

constexpr KindOf<SignInOverlay> sign_in_overlay{"obj_googleplay_loin", {.depth = overlay_depth}};

}  // namespace

constinit const Kind& kind::obj_googleplay_loin = sign_in_overlay;

void add_sign_in_overlay(Catalog& catalog) {
    catalog.add(sign_in_overlay);
}

}  // namespace driftpop
