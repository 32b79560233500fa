#pragma once

#include <array>
#include <cstdint>

namespace driftpop {

/// An instance's frame counters. One set to n rings n frames later, in whichever phase it was set.
class Timers {
public:
    static constexpr int count = 12;

    /// Less than one frame stops the timer.
    void set(int id, int frames, int now) {
        timers_.at(id) = {frames, now};
        running_ = frames > 0 ? running_ | (1U << id) : running_ & ~(1U << id);
    }
    int left(int id) const { return is_running(id) ? timers_.at(id).left : 0; }
    bool any_running() const { return running_ != 0; }

    /// Counts one frame and tells whether the timer rings.
    bool count_down(int id, int now) {
        Timer& timer = timers_[id];
        if (!is_running(id) || timer.set_in_frame == now || --timer.left > 0) return false;
        running_ &= ~(1U << id);
        return true;
    }

private:
    struct Timer {
        int left = 0;
        int set_in_frame = 0;
    };

    bool is_running(int id) const { return (running_ & (1U << id)) != 0; }

    std::uint32_t running_ = 0;
    std::array<Timer, count> timers_{};
};

}  // namespace driftpop
