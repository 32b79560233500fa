#pragma once

#include <chrono>

namespace driftpop {

/// Keeps the game at sixty frames a second, whatever the monitor does.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start = Clock::now()) : next_(start) {}

    /// Sleeps until a frame is due, and returns how many to run before the next picture is shown.
    int wait();
    /// The same without sleeping: 0 when it is too early.
    int take_due_frames(Clock::time_point now);

private:
    Clock::time_point next_;
};

}  // namespace driftpop
