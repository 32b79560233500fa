#include "platform/frame_pacer.hpp"

#include <thread>

namespace driftpop {
namespace {

constexpr std::chrono::nanoseconds frame_time{1'000'000'000 / 60};

/// After a longer stall the game goes on from where it stood, so the player misses nothing.
constexpr int most_frames_at_once = 4;

}  // namespace

int FramePacer::wait() {
    std::this_thread::sleep_until(next_);
    return take_due_frames(Clock::now());
}

int FramePacer::take_due_frames(Clock::time_point now) {
    if (now - next_ >= most_frames_at_once * frame_time) next_ = now;
    int due = 0;
    for (; next_ <= now; next_ += frame_time) ++due;
    return due;
}

}  // namespace driftpop
