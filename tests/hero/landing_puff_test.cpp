/*
 * Puts a puff beside a hazard and checks that it shows when the hazard arrives, and stays hidden
 * for one that was there from the start.
 */
#include <gtest/gtest.h>

#include "baked/sounds.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

TEST(LandingPuff, PuffsOnceForEachArrivalButNotForAHazardThatWasThere) {
    Level level;
    Instance& hazard = level.spawn("trap_spine", {240, 340});
    const Instance& puff = level.spawn("obj_block_smoke", {248, 352});
    level.run(5);
    EXPECT_FALSE(puff.visible);

    // One frame away and back again turns the resting hazard into a new arrival.
    hazard.y -= 32;
    level.run();
    hazard.y += 32;
    level.run();
    EXPECT_TRUE(puff.visible);
    level.run(200);
    EXPECT_FALSE(puff.visible);
    EXPECT_EQ(level.heard(snd::s_trap_drop), 1);
}

TEST(LandingPuff, WaitsUnderARaisedCrusherUntilItStrikesTheFloor) {
    Level level;
    level.spawn("trap_crusher", {240, Level::floor - 64});
    const Instance& puff = level.spawn("obj_block_smoke", {256, Level::floor - 8});
    // More than three frames have to pass, so the raised crusher itself sets nothing off.
    EXPECT_GT(level.run_until([&] { return puff.visible; }, 54), 3);
    level.run(200);
    EXPECT_EQ(level.heard(snd::s_trap_drop), 1);
}

}  // namespace
}  // namespace driftpop
