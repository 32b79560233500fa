#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// The one instance of the boot room: prepares the save, loads the settings behind a filling bar and
/// leaves for the first screen. The kind that is placed there, `sysload`, derives from it in services/.
class Loader : public Actor {
public:
    void create() override;
    void on_timer(int id) override;
    void step() override;
    void draw_overlay(Canvas& canvas) override;

protected:
    /// Speeds the bar up and has the settings loaded in the next frame, also if they have been already.
    void hurry();

    double bar_run = 0;  ///< the filled length of the bar, in overlay pixels

private:
    enum Timer { settings_timer, exit_timer };

    double bar_run_speed = 4;  ///< overlay pixels a frame
    bool setup = false;        ///< the settings are loaded
    bool move_on = false;      ///< the exit is armed
};

}  // namespace driftpop
