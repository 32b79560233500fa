/*
 * Feeds the pacer made-up times instead of waiting, so ten seconds of monitor beats pass at once
 * and must come out as 600 frames.
 */
#include "platform/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace driftpop {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyMonitor) {
    for (const int hertz : {30, 50, 60, 75, 144}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start);
        int frames = 0;
        for (int beat = 0; beat <= 10 * hertz; ++beat) {
            // Multiplying before dividing keeps rounding from adding up: at 144 Hz, beat 1440
            // falls on exactly 10 s.
            frames += pacer.take_due_frames(start + beat * 1'000'000'000ns / hertz);
        }
        EXPECT_NEAR(frames, 600, 1) << hertz;
    }
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
    const FramePacer::Clock::time_point start;
    EXPECT_EQ(FramePacer(start).take_due_frames(start + 3s), 1);
}

}  // namespace
}  // namespace driftpop
