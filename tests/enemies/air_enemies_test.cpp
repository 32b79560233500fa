/*
 * Places single enemies in a bare level and measures them over time: the box of their positions
 * within a number of frames, and the frames until a given kind appears. Several enemies change
 * form by turning into another kind, so the tests time those changes and look the enemy up again
 * under its new name. Each measurement also advances the level, so the numbers in a test build on
 * one another and its steps cannot be reordered.
 */
#include <gtest/gtest.h>

#include "enemies/track.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

constexpr double ground = Level::floor;
// Parks the hero far to the right of the enemies, so that they follow their routine undisturbed.
constexpr Vec2 far_away{1900, ground};

TEST(ShuttleFlyers, DriftPastTheirTurnAndSwingBack) {
    struct Case {
        const char* name;
        // Relative to the start.
        Box range;
    };
    // The markers' inner faces lie 48 from the start. Braking takes 11 units.
    for (const Case& each :
         {Case{"obj_fly_go_left", {-43, 0, 43, 0}}, Case{"obj_fly_go_botton", {0, -51, 0, 51}}}) {
        SCOPED_TRACE(each.name);
        Level level(far_away);
        // Both flyers get all four markers, so the range also shows that neither strays along the
        // other axis. The left marker, 16 wide, ends at 152, and 200 - 152 = 48.
        for (const Vec2 at : {Vec2{136, 192}, {248, 192}, {192, 136}, {192, 248}})
            level.spawn("block_stop_obj", at);
        level.spawn(each.name, {200, 200});
        const Box range = range_of(level, each.name, 800).moved({-200, -200});
        EXPECT_NEAR(range.left, each.range.left, 1.5);
        EXPECT_NEAR(range.right, each.range.right, 1.5);
        EXPECT_NEAR(range.top, each.range.top, 1.5);
        EXPECT_NEAR(range.bottom, each.range.bottom, 1.5);
    }
}

TEST(ChasingFlyer, PatrolsUntilTheHeroIsUnderItAndThenFindsItsWayRoundGround) {
    Level level(far_away);
    for (const double x : {160, 240}) level.spawn("block_stop_obj", {x, 296});
    // The slab spans 144 to 272, between the bat and the place under it where the hero will stand,
    // so a straight dive is blocked.
    level.add_ground({144, 336, 128, 16});
    const Instance& bat = level.spawn("obj_fly", {200, 304});
    const Box patrol = range_of(level, "obj_fly", 400);
    EXPECT_NEAR(patrol.right - patrol.left, 53, 2);
    EXPECT_EQ(patrol.top, patrol.bottom);

    level.hero->move_to({208, ground});
    Vec2 last = bat.position();
    // Runs as the stop condition and checks the flight on the way: a step is at most 0.8 and a
    // hair for rounding, which rules out jumps through the slab. It ends the run at the first lost
    // heart.
    const auto bitten = [&] {
        EXPECT_LE(distance(std::exchange(last, bat.position()), bat.position()), 0.801);
        EXPECT_FALSE(level.room().meets(level.kind("block"), bat.position()));
        return level.hearts() < 3;
    };
    EXPECT_GT(level.run_until(bitten, 500), 0);
}

TEST(SpoutFish, TakeTurnsUntilOneIsGone) {
    Level level(far_away);
    const Handle<> first = level.spawn("obj_super_fish_a", {200, 300});
    level.spawn("obj_super_fish_b", {264, 300});
    // The first fish waits for 99 frames, rises within 60, overshoots to 78.4 and settles 64 above
    // its start. It drops 80 frames later.
    EXPECT_EQ(range_of(level, "obj_super_fish_a", 99).top, 300);
    EXPECT_NEAR(range_of(level, "obj_super_fish_a", 60).top, 300 - 78.4, 0.01);
    EXPECT_EQ(first->y, 300 - 64);
    EXPECT_EQ(frames_until(level, "obj_super_fish_drop"), 80);

    frames_until(level, "obj_super_fish_a");
    // Now the partner has its turn: the first fish stays down for 100 frames while the other is
    // up.
    EXPECT_EQ(range_of(level, "obj_super_fish_a", 100).top, 300);
    EXPECT_EQ(level.first("obj_super_fish_b")->y, 300 - 64);
    level.run(60);
    EXPECT_EQ(level.first("obj_super_fish_a")->y, 300 - 64);

    level.first("obj_super_fish_a")->remove();
    // Without its partner the second fish gets no further turn and stays down for 400 frames.
    EXPECT_EQ(range_of(level, "obj_super_fish_b", 400).top, 300);
}

TEST(LeapingFish, FliesOneArcEvery200Frames) {
    Level level(far_away);
    level.spawn("watter_a", {100, 300}, Vec2{200, 48});
    level.spawn("obj_fish_make", {280, 324}, {}, -1);
    ASSERT_GT(frames_until(level, "obj_fish", 100), 0);
    const Box range = range_of(level, "obj_fish", 100);
    EXPECT_NEAR(range.top, 324 - 56.1, 0.01);
    EXPECT_NEAR(range.left, 280 - 82, 2);
    // The 100 frames just watched and these 100 make the period of 200.
    EXPECT_EQ(frames_until(level, "obj_fish"), 100);
}

TEST(SpoutOctopus, RidesFor200FramesAndWalksFor150) {
    Level level(far_away);
    const Instance& octopus = level.spawn("obj_optipus", {600, ground});
    const auto is_up = [&] { return octopus.y < ground - 1; };
    level.run_until(is_up);
    // Skips the rise, so that the box covers the steady ride alone: 178 frames at half a unit each
    // give 89.
    level.run(20);
    const Box ride = range_of(level, "obj_optipus", 178);
    EXPECT_NEAR(ride.right - ride.left, 89, 1);
    EXPECT_NEAR(ground - ride.bottom, 31, 2);
    EXPECT_NEAR(ground - ride.top, 48, 2);
    // The octopus must be down again before the next wait, or that would end at once. From one
    // rise to the next it takes 20 + 178 + 50 + 102 = 350 frames, the ride and the walk.
    level.run(50);
    EXPECT_EQ(level.run_until(is_up), 102);
}

TEST(Crawler, GoesRoundItsFormsAndKeepsItsDirection) {
    Level level(far_away);
    level.add_ground({100, 288, 300, 16});
    // A marker just right of the start; the distances below all run to the left, across the floor
    // and back on the ceiling.
    level.spawn("block_stop_obj", {210, 304});
    level.add_ground({0, 288, 100, 16});
    level.spawn("obj_crapy_make", {200, 304});
    const int first_wait = frames_until(level, "obj_crapy_drop");
    EXPECT_TRUE(first_wait >= 50 && first_wait <= 150) << first_wait;
    EXPECT_EQ(frames_until(level, "obj_crapy1"), 150);
    const double landed_x = level.first("obj_crapy1")->x;
    EXPECT_EQ(frames_until(level, "obj_crapy_up"), 150);
    // On the floor it covers 37.5 in 150 frames, a quarter unit each; on the ceiling later 50 in
    // 100, twice as fast.
    EXPECT_NEAR(level.first("obj_crapy_up")->x, landed_x - 37.5, 0.5);
    EXPECT_NEAR(frames_until(level, "obj_crapy"), 21, 1);
    const Box range = range_of(level, "obj_crapy", 100);
    EXPECT_EQ(range.top, 304);
    EXPECT_NEAR(range.left, landed_x - 37.5 - 50, 1);
}

TEST(Crawler, KeepsToItsCeilingLiesStillOnAMarkerAndDropsWhenItFindsNoCeiling) {
    Level level(far_away);
    level.add_ground({176, 288, 48, 16});
    // Covers the landing place. The dropped crawler stays as it is there, so the walking form does
    // not appear in 400 frames.
    level.spawn("block_stop_obj", {160, ground - 16}, Vec2{80, 16});
    level.spawn("obj_crapy", {200, 304});
    const Box range = range_of(level, "obj_crapy", 150);
    EXPECT_NEAR(range.left, 185, 1);
    EXPECT_NEAR(range.right, 215, 1);
    EXPECT_EQ(frames_until(level, "obj_crapy1", 400), -1);

    // The one on the marker has to go, so that the next drop seen is that of the crawler without a
    // ceiling.
    level.first("obj_crapy_drop")->remove();
    level.spawn("obj_crapy_up", {600, ground});
    EXPECT_EQ(frames_until(level, "obj_crapy_drop"), 150);
}

TEST(Spider, DropsToTheFloorOrTheEndOfItsThreadAndClimbsBack) {
    // The first web hangs 80 above the floor, which stops the spider after 61. The second is high
    // enough for the thread to run out first, at 96.
    for (const auto& [web, drop] : {std::pair{ground - 80, 61}, {100.0, 96}}) {
        Level level(far_away);
        level.spawn("obj_spider_make", {200, web});
        EXPECT_EQ(level.count("obj_spider_make"), 0) << "asleep until the activation pass";
        ASSERT_GT(frames_until(level, "obj_spider_drop", 202), 60);
        EXPECT_NEAR(range_of(level, "obj_spider_drop", 150).bottom - web, drop, 0.5);
        // It climbs about a unit per frame, so the way back takes as many frames as the drop has
        // units.
        EXPECT_NEAR(frames_until(level, "obj_spider"), drop, 1);
        EXPECT_EQ(level.first("obj_spider")->y, web);
    }
}

}  // namespace
}  // namespace driftpop
