#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/game.hpp"
#include "platform/assets.hpp"
#include "platform/speakers.hpp"
#include "platform/window.hpp"

namespace driftpop {

class Dialogs;

/// Runs a game for a player: at playing speed, in a window, with sound.
class Host {
public:
    /// Opens the window, as large as the device's display.
    Host(const Assets& assets, Log& log, const Device& device, bool fullscreen);

    /// Message boxes, questions, web pages and the end of the game, for the game's outside services.
    std::shared_ptr<System> system() const;
    Dialogs& dialogs();
    /// Hands the game an outside service's answer in its next frame.
    void post(AsyncResult result) { mail_.push_back(std::move(result)); }

    /// Returns when the window is closed, the game ends itself or `run_frame` returns false.
    /// `run_frame` has to run one frame of `game`, with the player's input or any other.
    void play(const Game& game, const std::function<bool(const Input&)>& run_frame);

private:
    class DesktopSystem;

    Input gather_input(Vec2 overlay_size);
    void show(const DrawList& list);

    Log& log_;
    Window window_;
    Speakers speakers_;
    std::shared_ptr<DesktopSystem> system_;
    std::vector<AsyncResult> mail_;
};

}  // namespace driftpop
