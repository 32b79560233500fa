/*
 * Checks when canons fire, where their shots start and how they fly, and what makes them burst.
 * The fixture is itself a sandbox with a room started, and tests that loop over cases start a new
 * room for each one where leftovers would disturb the counts. Bursts are found as object167, and
 * sounds are counted over the whole test.
 */
#include <gtest/gtest.h>

#include "baked/sounds.hpp"
#include "traps/canon_shots.hpp"
#include "traps/timeline.hpp"

namespace driftpop {
namespace {

/// From the frame in which a firing starts to the one in which it ends.
constexpr int firing = 29;

struct Canons : testing::Test, Sandbox {
    Canons() { start(); }

    // The speed is signed: a negative one sends the shot left.
    CanonShot& shoot(Vec2 from, double speed) {
        CanonShot& shot = room().spawn(kind::trap_fire_ball, from);
        shot.speed = speed;
        return shot;
    }
};

TEST_F(Canons, KeepTheirRhythmAloneAndInPairs) {
    const struct {
        const char* kind;
        // Counted in frames from the spawn. A pause follows the end of a firing, so trap_canon
        // starts at 100 and, after 29 frames of firing and 100 of waiting, at 229. The up_20 pair
        // takes turns with 40 frames between: A at 40, B at 109, A at 178, B at 247.
        Frames starts;
    } cases[] = {
        {"trap_canon", {100, 200 + firing}},
        {"trap_canon16p11", {100, 150 + firing, 200 + 2 * firing}},
        {"trap_canon_time_lv51p1", {135, 225 + firing}},
        {"trap_canon_up_20_A", {40, 120 + 2 * firing}},
        {"trap_canon_up_20_B", {80 + firing, 160 + 3 * firing}},
        {"trap_canon20_pairA", {10}},  // these two lack their partners
        {"trap_canon21_pairB", {}},
    };
    std::vector<std::function<bool()>> conditions;
    for (const auto& each : cases) conditions.push_back(is_animating(&spawn(each.kind, {100, 100})));
    const auto starts = onsets(*this, 300, conditions);
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(starts[i], cases[i].starts) << cases[i].kind;
}

TEST_F(Canons, FireOneShotAlongTheirAxisAndFacing) {
    const struct {
        const char* kind;
        int facing;
        const char* shot;
        Vec2 muzzle, velocity;
    } cases[] = {
        {"trap_canon", 1, "trap_fire_ball", {215, 108}, {1.5, 0}},
        {"trap_canon", -1, "trap_fire_ball", {185, 108}, {-1.5, 0}},
        {"trap_canon201", -1, "trap_fire_ball", {185, 108}, {-2, 0}},
        {"trap_canon_up18", 1, "trap_fire_ball1", {208, 108}, {0, 1.5}},
        {"trap_canon_up18", -1, "trap_fire_ball1", {208, 108}, {0, -1.5}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        start();
        spawn(each.kind, {200, 100}, {}, each.facing);
        // Above 0 rules out both a shot that is there at once and the -1 for none.
        ASSERT_GT(run_until([&] { return first(each.shot) != nullptr; }), 0);
        EXPECT_EQ(first(each.shot)->position(), each.muzzle);
        run(20);
        ASSERT_EQ(count(each.shot), 1);
        EXPECT_EQ(first(each.shot)->position(), each.muzzle + each.velocity * 20);
        EXPECT_EQ(first(each.shot)->facing(), each.facing);
    }
}

TEST_F(Canons, ShotsBurstAtWallsAndHazardsFromTheirTwentiethFrame) {
    for (const char* obstacle : {"block", "trap_light_A1"}) {
        SCOPED_TRACE(obstacle);
        start();
        // The obstacle spans x 90 to 218, so the shot is inside it from the start and has moved
        // just 30 when it bursts. It is age that decides the frame.
        spawn(obstacle, {90, 92}, Vec2{128, 16});
        shoot({100, 104}, 1.5);
        EXPECT_EQ(run_until([&] { return count("trap_fire_ball") == 0; }), 20);
        ASSERT_EQ(count("object167"), 1);
        EXPECT_EQ(first("object167")->depth, -3);
        run(30);
        EXPECT_EQ(count("object167"), 0);
    }
}

TEST_F(Canons, ShotsCrossEachOtherAndShareOneSound) {
    // They close in at 3 a frame, meet after 40 frames and have changed places after 80.
    shoot({100, 100}, 1.5);
    shoot({220, 100}, -1.5);
    run(80);
    EXPECT_EQ(count("trap_fire_ball"), 2);
    EXPECT_EQ(heard(snd::s_canon_shot), 1);
}

TEST_F(Canons, AShotThatMeetsWallAndHeroAtOnceBurstsTwice) {
    add_ground({90, 92, 128, 16});
    CanonShot& shot = shoot({100, 100}, 1.5);
    run(19);
    // Set one frame before the wall would burst the shot, so both causes fall in frame 20. The
    // wall's burst has depth -3, the other -99.
    shot.delete_ = true;
    run();
    ASSERT_EQ(count("object167"), 2);
    EXPECT_EQ(all("object167")[1]->depth, -99);
    EXPECT_EQ(heard(snd::s_canon_explo), 2);
}

}  // namespace
}  // namespace driftpop
