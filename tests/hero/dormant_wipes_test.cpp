/*
 * Spawns wipes by themselves and measures how many frames pass before they are gone, then lets one
 * burst carry the game into another room.
 */
#include <gtest/gtest.h>

#include "support/sandbox.hpp"

namespace driftpop {
namespace {

struct DormantWipes : testing::Test, Sandbox {};

TEST_F(DormantWipes, OnlyThoseThatOpenGoAway) {
    // A lifetime of -1 marks a wipe that is still there when the 200 frames are over.
    const std::pair<const char*, int> lifetimes[] = {
        {"begin_level_circle", 51}, {"begin_level_wave_left_to_right", 60},
        {"end_level_circle", -1},   {"begin_level_wave_right_to_left", -1},
        {"object13", -1},           {"object14", -1},
    };
    for (const auto& wipe : lifetimes) {
        start();
        spawn(wipe.first, {100, 100});
        EXPECT_EQ(run_until([&] { return count(wipe.first) == 0; }, 200), wipe.second) << wipe.first;
    }
}

TEST_F(DormantWipes, TheCarriersBurstLeadsThroughTheWaveToTheNextRoom) {
    // The later start leaves room_3 current, so room_4 can only be reached through the wave.
    start("size = [512, 512]", "room_4");
    start("size = [512, 512]", "room_3");
    spawn("object13", {100, 100}).set_timer(1, 1);
    ASSERT_GT(run_until([&] { return count("end_level_wave") == 1; }, 30), 0);
    EXPECT_EQ(run_until([&] { return room().name() == "room_4"; }), 50);
}

}  // namespace
}  // namespace driftpop
