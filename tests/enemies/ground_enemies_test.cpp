/*
 * Measures how ground enemies move and shoot in small levels built for each case. range_of() gives
 * the extent of their positions over a number of frames and frames_until() the wait for a kind to
 * appear; both run the game on, so the order of the checks is part of each timing. Where the hero
 * would disturb a path, the level starts with it far away.
 */
#include <gtest/gtest.h>

#include "baked/sounds.hpp"
#include "enemies/track.hpp"
#include "hero/bouble.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

constexpr double ground = Level::floor;
constexpr Vec2 far_away{1900, ground};

TEST(Walkers, TurnAtLedgesWallsAndMarkers) {
    for (const char* name :
         {"obj_dog", "obj_dog1", "obj_dog11", "obj_spine", "obj_tree", "obj_elephent", "obj_duck"}) {
        for (const char* fence : {"", "block", "block_stop_obj"}) {
            SCOPED_TRACE(std::string(name) + " " + fence);
            Level level(far_away);
            // Both layouts leave the same walk from 100 to 164: without a fence the ground ends
            // there, with one the ground goes on and the obstacles spawned at 84 and 164 bound it.
            level.add_ground(*fence ? Rect{0, 300, 300, 16} : Rect{100, 300, 64, 16});
            if (*fence) {
                for (const double x : {84, 164}) level.spawn(fence, {x, 284});
            }
            level.spawn(name, {132, 300});
            const Box range = range_of(level, name, 700);
            // The turning points lie 9 inside the ends: 100 + 9 and 164 - 9. The greatest y
            // staying at 300 shows that the walker did not fall.
            EXPECT_NEAR(range.left, 109, 3.5);
            EXPECT_NEAR(range.right, 155, 3.5);
            EXPECT_NEAR(range.bottom, 300, 0.5);
        }
    }
}

TEST(Shooters, FireAfterTheirWindUpAndAgainAfterTheirCooldown) {
    // wind_up counts from the spawn to the first shot, period from that shot to the next: obj_tree
    // fires after 36 frames and again 149 later, at 185.
    struct Case {
        const char* name;
        const char* bullet;
        int wind_up, period;
        double muzzle_height;
    };
    for (const Case& each : {Case{"obj_tree", "obj_tre_bullet", 36, 149, 12},
                             Case{"obj_elephent", "obj_tre_bullet1", 27, 210, 7},
                             Case{"obj_duck", "obj_tre_bullet11", 29, 210, 8}}) {
        SCOPED_TRACE(each.name);
        Level level;
        level.spawn(each.name, {300, ground});
        EXPECT_EQ(frames_until(level, each.bullet), each.wind_up);
        EXPECT_NEAR(level.first(each.bullet)->y, ground - each.muzzle_height, 0.5);
        const int first_shot = level.room().frame();
        // The first bullet must be gone before the next wait for one, or frames_until() would find
        // it and stop at once.
        ASSERT_GT(frames_until(level, "object29"), 0);
        level.run();
        EXPECT_EQ(level.hearts(), 2);
        level.run(40);
        level.hero->move_to({200, ground});
        frames_until(level, each.bullet);
        EXPECT_EQ(level.room().frame() - first_shot, each.period);
    }
}

TEST(Shooters, SeeNeitherThroughWallsNorBehindThem) {
    Level level;
    level.add_ground({220, ground - 16, 16, 16});
    level.spawn("obj_tree", {300, ground});
    level.spawn("obj_duck", {150, ground});
    // More than four times the 36 and 29 frames that these two need to fire at a hero in sight.
    level.run(150);
    EXPECT_EQ(level.heard(snd::s_dog_shoot), 0);
}

TEST(Bullets, BurstOnGroundAndOnEachOther) {
    Level level(far_away);
    level.spawn("obj_tre_bullet", {100, ground - 1});
    level.spawn("obj_tre_bullet1", {200, 300});
    level.spawn("obj_tre_bullet11", {202, 300});
    level.spawn("obj_tre_bullet", {300, 300});
    level.run();
    // One burst comes from the ground and two from the pair at 200 and 202; the bullet in free air
    // remains.
    EXPECT_EQ(level.count("object29"), 3);
    EXPECT_EQ(level.count("obj_tre_bullet"), 1);
}

TEST(Jumpers, KeepTheirTrajectories) {
    struct Case {
        const char* name;
        double left, right, height;
    };
    for (const Case& each : {Case{"obj_smile", 0, 48, 70}, Case{"obj_smile_go_left", -48, 0, 70},
                             Case{"obj_spine_jump", 0, 0, 45}}) {
        SCOPED_TRACE(each.name);
        Level level(far_away);
        level.spawn(each.name, {300, ground});
        level.run(400);
        const Box range = range_of(level, each.name, 400);
        EXPECT_NEAR(range.left - 300, each.left, 2);
        EXPECT_NEAR(range.right - 300, each.right, 2);
        EXPECT_NEAR(ground - range.top, each.height, 2);
    }
}

TEST(Frog, LeapsTwoCellsAndTurnsBeforeAWallOrADrop) {
    Level level(far_away);
    level.add_ground({96, 300, 128, 16});
    level.add_ground({208, 200, 16, 100});
    level.spawn("obj_frog", {120, 300});
    level.run(400);
    const Box range = range_of(level, "obj_frog", 1000);
    // A leap is 32 long: 120, 152, 184. The next would end at 216, inside the wall that starts at
    // 208, and one to the left at 88, off the ground that starts at 96.
    EXPECT_NEAR(range.left, 120, 2);
    EXPECT_NEAR(range.right, 184, 2);
    EXPECT_NEAR(300 - range.top, 45, 2);
}

TEST(Jumpers, DrownWithASplashAndNoBurst) {
    for (const char* name : {"obj_smile", "obj_frog"}) {
        Level level(far_away);
        level.spawn("watter_a", {320, ground - 16}, Vec2{64, 16});
        level.spawn(name, {300, ground});
        ASSERT_GT(frames_until(level, "watter_blast", 200), 0) << name;
        EXPECT_EQ(level.count(name) + level.count("enemies_pop"), 0);
    }
}

TEST(FrogAmbush, LaunchesOneFrogThatLeavesItsPondAlive) {
    Level level({200, ground});
    level.spawn("watter_a", {256, ground - 8}, Vec2{16, 16});
    level.spawn("trap_frog_18", {264, ground - 2}, {}, -1);
    level.run(2);
    EXPECT_EQ(level.count("trap_frog_18"), 0);
    EXPECT_EQ(level.count("watter_blast"), 1);
    // One leap of 32 from 264 is enough to clear the water, which spans 256 to 272.
    EXPECT_NEAR(range_of(level, "obj_frog", 60).left, 264 - 32, 2);
    EXPECT_EQ(level.count("obj_frog"), 1);
}

TEST(FrogAmbush, TheArmedOneWaitsUntilTheHeroHasPassedOverIt) {
    Level level({340, ground});
    level.spawn("trap_frog_181", {300, ground});
    level.run(10);
    EXPECT_EQ(level.count("obj_frog"), 0);
    level.hero->move_to({260, ground - 28});
    // A frame has to pass with the hero at 260; without it the two moves would cancel out and look
    // like the ten quiet frames above.
    level.run();
    level.hero->move_to({340, ground});
    EXPECT_EQ(frames_until(level, "obj_frog"), 1);
}

TEST(Crab, WakesChargesBurstsBoublesAndCurlsUpAtAWall) {
    Level level;
    level.add_ground({96, ground - 64, 16, 64});
    level.spawn("obj_crap_shell", {380, ground});
    EXPECT_EQ(frames_until(level, "obj_crap"), 60);
    EXPECT_NEAR(ground - range_of(level, "obj_crap", 30).top, 31, 2);
    level.spawn("obj_bouble_big", {320, ground - 8});
    ASSERT_GT(frames_until(level, "obj_crap_shell", 90), 0);
    EXPECT_EQ(level.count("obj_bouble_big"), 0);
    EXPECT_EQ(level.hearts(), 2);
    level.run(50);
    // The wall's right side is at 112, so the shell rests 9 units away from it.
    EXPECT_NEAR(level.first("obj_crap_shell")->x, 121, 3);
}

TEST(Volcano, ThrowsTwoRocksEvery150Frames) {
    Level level(far_away);
    level.spawn("obj_vol", {300, ground});
    level.spawn("watter_a", {332, ground - 16}, Vec2{48, 16});
    ASSERT_GT(frames_until(level, "object535"), 100);
    const Box range = range_of(level, "object535", 75);
    EXPECT_NEAR(ground - 20 - range.top, 75, 2);
    EXPECT_NEAR(300 - range.left, 52, 2);
    // One rock lands on the ground and the other in the water, which spans 332 to 380.
    EXPECT_EQ(level.count("object29"), 1);
    EXPECT_EQ(level.count("watter_blast"), 1);
    EXPECT_GT(level.count("object809_effect"), 3);
    // range_of() has already used 75 frames since the throw; 75 more make the 150.
    EXPECT_EQ(frames_until(level, "object5352"), 75);
}

}  // namespace
}  // namespace driftpop
