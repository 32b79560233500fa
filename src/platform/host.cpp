/*
 * Drives the game against the clock and joins window, sound, dialogs and browser to it. In `play`
 * each due frame gets input that has passed through the dialogs, and its sound commands go out at
 * once, while the picture is shown once per round, however many frames have run. Answers from
 * outside wait in `mail_` until the next input is gathered.
 */
#include "platform/host.hpp"

#include <utility>

#include "platform/browser.hpp"
#include "platform/dialogs.hpp"
#include "platform/frame_pacer.hpp"

namespace driftpop {

class Host::DesktopSystem : public System {
public:
    void open_address(std::string_view url) override { browser.open(std::string(url)); }
    void show_message(std::string_view text) override { dialogs.show_message(std::string(text)); }
    int ask(std::string_view question) override { return dialogs.ask(std::string(question)); }
    void end_game() override { game_ended = true; }

    Browser browser;
    Dialogs dialogs;
    bool game_ended = false;
};

Host::Host(const Assets& assets, Log& log, const Device& device, bool fullscreen)
    : log_(log),
      window_(Vec2(device.display_width, device.display_height), fullscreen),
      speakers_(assets.folder(), log),
      system_(std::make_shared<DesktopSystem>()) {}

// Defined here because turning the pointer into one to `System` needs the whole of
// `DesktopSystem`, which the header only declares.
std::shared_ptr<System> Host::system() const {
    return system_;
}

Dialogs& Host::dialogs() {
    return system_->dialogs;
}

void Host::play(const Game& game, const std::function<bool(const Input&)>& run_frame) {
    FramePacer pacer;
    while (!window_.closed()) {
        // At least one frame is due after the wait. Two due frames mean two inputs and two sound
        // updates, but one picture.
        for (int due = pacer.wait(); due > 0; --due) {
            Input input = gather_input(game.overlay_size);
            if (dialogs().pauses_game()) {
                // The frame is dropped but its results are not: they go back and are handed over
                // with the first frame that runs.
                mail_ = std::move(input.results);
                continue;
            }
            if (!run_frame(input) || system_->game_ended) return;
            speakers_.frame(game.mixer_commands());
        }
        show(game.draw_list());
        for (const std::string& failure : system_->browser.take_failures()) log_.warn(failure);
    }
}

Input Host::gather_input(Vec2 overlay_size) {
    Input input = window_.read_input(overlay_size);
    input.results = std::exchange(mail_, {});
    system_->dialogs.filter(input, overlay_size);
    return input;
}

void Host::show(const DrawList& list) {
    if (!system_->dialogs.is_open()) return window_.show(list);
    // The game's list is const, so the dialog is drawn onto a copy.
    DrawList with_dialog = list;
    system_->dialogs.draw(with_dialog);
    window_.show(with_dialog);
}

}  // namespace driftpop
