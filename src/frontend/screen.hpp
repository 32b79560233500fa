#pragma once

#include "core/panel.hpp"

namespace driftpop {

/// The controller of a room where the player lingers between levels. Time spent there counts toward
/// the next interstitial, and ads are kept at hand.
class Screen : public Actor {
public:
    void on_timer(int id) override;

protected:
    /// Both are in frames: until the first check that ads are loaded, and between two checks.
    void start_ad_timers(int first_preload, int preload_period);
    /// Lets a layer scroll by itself, at so many units a frame, for as long as the room lasts.
    void drift_left(std::string_view layer_name, double speed) const;
    /// Stops taking input and starts the wipe.
    void leave_for(int room_number);

    ButtonKeys keys_;

private:
    enum Timer { preload_timer, seconds_timer };

    int preload_period_ = 0;
};

}  // namespace driftpop
