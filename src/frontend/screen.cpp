/*
 * Gives screens their repeating advertisement timers and one way to leave for another room.
 */
#include "frontend/screen.hpp"

#include "core/ads.hpp"
#include "core/wipes.hpp"

namespace driftpop {

void Screen::start_ad_timers(int first_preload, int preload_period) {
    preload_period_ = preload_period;
    set_timer(preload_timer, first_preload);
    set_timer(seconds_timer, frames_per_second);
}

// A timer rings once, so each branch sets its own again. An id other than seconds_timer counts as
// the preload timer.
void Screen::on_timer(int id) {
    if (id == seconds_timer) {
        ++globals().Ads_count;
        set_timer(id, frames_per_second);
    } else {
        preload_interstitial(game());
        preload_rewarded_video(game());
        set_timer(id, preload_period_);
    }
}

void Screen::drift_left(std::string_view layer_name, double speed) const {
    if (Layer* layer = room().layer(layer_name)) layer->drift = {-speed, 0};
}

void Screen::leave_for(int room_number) {
    globals().gui_controll = false;
    keys_.remove(controls());
    wipe_to(*this, room_number);
}

}  // namespace driftpop
