// What falls, crumbles, sinks or rises.

#include <gtest/gtest.h>

#include "baked/sounds.hpp"
#include "baked/traps.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

// Out of the way of the traps near x 200, and just above the ground so that he lands at once.
constexpr Vec2 far_away{100, Level::floor - 1};

// Gives 0 when one is there already and -1 when none appears within run_until's default limit.
int frames_until_made(Sandbox& box, std::string_view kind) {
    return box.run_until([&] { return box.count(kind) > 0; });
}

TEST(BigBlocks, EachShakesFallsDownItsShaftAndSettles) {
    const struct {
        // A block changes its kind at each stage, and the old instance gives way to one of the
        // next kind.
        std::string_view dormant, falling, settled;
        // The shaking lasts `frames`; kinds that rumble do so once in ten of them, 6 times in 60
        // and 4 times in 40.
        int frames, rumbles;
    } cases[] = {
        {"trap_big_block_fall_active", "trap_big_block_fall", "trap_big_block_fall_block", 60, 6},
        {"trap_big_block_fall_active3", "trap_big_block_fall", "trap_big_block_fall_block", 60, 0},
        {"trap_big_block_fall_active31", "trap_big_block_fall3", "trap_big_block_fall_block3", 60, 6},
        {"trap_big_block_fall_active1", "trap_big_block_fall1", "trap_big_block_fall1_block", 40, 4},
        {"trap_big_block_fall_active2", "trap_big_block_fall2", "trap_big_block_fall2_block", 40, 0}};
    for (const auto& block : cases) {
        SCOPED_TRACE(block.dormant);
        Level level;
        // Copied, because the dormant block is gone by the time its height is needed.
        const Box hanging = level.spawn(block.dormant, {192, 288}).box();
        level.add_ground({176, 256, 16, 112});
        // Box edges are inclusive, so this wall begins right beside the block and the shaft is
        // exactly as wide as the block.
        level.add_ground({hanging.right + 1, 256, 16, 112});
        // One frame with the hero below sets the block off. He is then moved away so that it lands
        // on the floor and not on him.
        level.run();
        level.hero->move_to(far_away);
        EXPECT_EQ(frames_until_made(level, block.falling), block.frames);
        EXPECT_EQ(level.heard(snd::s_spine_shake), block.rumbles);
        level.run_until([&] { return level.heard(snd::s_trap_drop) == 1; });
        ASSERT_EQ(frames_until_made(level, block.settled), 25);
        EXPECT_EQ(level.first(block.settled)->position(), (Vec2{192, Level::floor - hanging.height()}));
    }
}

TEST(BigBlocks, TheTriggerHasAReachAndSomeNeedAClearLine) {
    const struct {
        std::string_view kind;
        double y;
        // The floor is at 400, so trap_big_block_fall_active reaches 200 down but not 210, even
        // past a ledge. The other two reach 155 but not through one, and active1 does not reach
        // 160.
        bool ledge_between, falls;
    } cases[] = {
        {"trap_big_block_fall_active", 200, true, true},   {"trap_big_block_fall_active", 190, false, false},
        {"trap_big_block_fall_active1", 245, false, true}, {"trap_big_block_fall_active1", 240, false, false},
        {"trap_big_block_fall_active1", 245, true, false}, {"trap_big_block_fall_active2", 245, true, false}};
    for (const auto& [kind, y, ledge_between, falls] : cases) {
        Level level;
        level.spawn(kind, {192, y});
        if (ledge_between) level.add_ground({192, 340, 16, 16});
        // Longer than the longest shaking, so a block that was set off has changed its kind by
        // now.
        level.run(65);
        EXPECT_EQ(level.count(kind) == 0, falls) << kind << " at " << y;
    }
}

TEST(BigBlocks, TheCrushedHeroComesBackOnTopOfTheBlock) {
    Level level;
    level.spawn("trap_big_block_fall_active", {176, 240});
    // More than the 60 frames of shaking, so it is the fall that crushes him and not the block's
    // waking.
    ASSERT_GT(level.run_until([&] { return level.hero->is_parked(); }), 60);
    EXPECT_EQ(level.hearts(), 2);
    ASSERT_GT(level.run_until([&] { return !level.hero->is_parked(); }), 150);
    level.run(60);
    // The hero's y is at his feet, and the block is 32 high.
    EXPECT_NEAR(level.hero->y, Level::floor - 32, 0.5);
    EXPECT_EQ(level.count("trap_big_block_fall"), 1);
    level.run(27, "K");
    // A jump of more than 48 from the top shows that he is free of the block and not stuck in it.
    EXPECT_LT(level.hero->y, Level::floor - 80);
}

TEST(BigBlocks, JumpingAgainstADormantOneCrushes) {
    Level level;
    level.spawn("trap_big_block_fall_active", {176, 330});
    level.run(2);
    level.run(10, "K");
    EXPECT_TRUE(level.hero->is_parked());
    // With the 2 and 10 frames before, this makes 61: one to notice the hero and 60 of shaking.
    // Crushing him early does not restart the count.
    EXPECT_EQ(frames_until_made(level, "trap_big_block_fall"), 49);
}

TEST(CrumblingBricks, EachBreaksOnTimeAndComesBackInItsOwnWay) {
    const struct {
        std::string_view kind;
        // `remade` counts bricks that return by themselves after 205 frames, `rebuilt` those that
        // are there once the hero has come back from being crushed.
        int frames, creaks, remade, rebuilt;
    } cases[] = {{"object1201", 65, 0, 0, 0},
                 {"object12012", 60, 1, 0, 1},
                 {"object120121_room20", 65, 1, 1, 1},
                 {"object120121_time100", 120, 1, 0, 1}};
    for (const auto& brick : cases) {
        SCOPED_TRACE(brick.kind);
        // Just above the brick's top at 352, so he stands on it from the first frame.
        Level level({200, 351.9});
        level.spawn(brick.kind, {192, 352});
        level.run();
        level.hero->move_to(far_away);
        EXPECT_EQ(level.run_until([&] { return level.count(brick.kind) == 0; }), brick.frames);
        EXPECT_EQ(level.heard(snd::s_obj_trap_brick), brick.creaks);
        level.run(204);
        EXPECT_EQ(level.count(brick.kind), 0);
        level.run();
        EXPECT_EQ(level.count(brick.kind), brick.remade);

        // Losing a life is what brings the bricks back. They return as object12012 whatever kind
        // they were, and flash white for six frames.
        level.hero->crush();
        int white_frames = 0;
        for (int frame = 0; frame < 170; ++frame) {
            level.run();
            const drawn::Image* image = level.shown(pic::spr_crumble);
            white_frames += image && image->style.shader_white;
        }
        EXPECT_EQ(white_frames, 6 * brick.rebuilt);
        EXPECT_EQ(level.count("object12012"), brick.rebuilt);
    }
}

TEST(CrumblingRock, ItCountsTheFramesOfAllVisits) {
    const Vec2 on_top{200, 351.85};
    Level level(on_top);
    level.spawn("falling_rock12", {192, 352});
    level.run(60);
    level.hero->move_to(far_away);
    level.run(200);
    level.hero->move_to(on_top);
    // 60 frames before the break and 41 after it make 101; the 200 frames away neither count nor
    // reset anything.
    EXPECT_EQ(level.run_until([&] { return level.count("falling_rock12") == 0; }), 41);
    level.run(60);
    EXPECT_NEAR(level.hero->y, Level::floor, 0.5);
}

TEST(FallingWeights, TwoTakeTurnsWithoutEnd) {
    Level level;
    level.add_ground({400, 256, 128, 16});
    level.spawn("trap_fall", {400, 272});
    // The held weight sits 5 higher than the one that falls first, whose top touches the beam's
    // underside at 272.
    level.spawn("trap_fall_hold_A", {464, 267});
    for (const double x : {400, 464, 400, 464}) {
        // A weight 32 high rests with its y at 368, so anything below 367.5 has landed. The x
        // tells which of the two places it fell from.
        const auto lands = [&] {
            const auto falling = level.all("trap_fall");
            return !falling.empty() && std::abs(falling.back()->x - x) < 1 &&
                   falling.back()->y > Level::floor - 32.5;
        };
        ASSERT_GT(level.run_until(lands, 200), 0) << x;
    }
    level.run_until([&] { return level.count("trap_fall_hold_A") == 1; });
    // Back at the height it was placed at, so the turns do not shift it.
    EXPECT_EQ(level.first("trap_fall_hold_A")->y, 267);
}

TEST(FallingSpikes, OneDropsOnlyOnAHeroInPlainSight) {
    const struct {
        double y;
        // The spike reaches a hero 160 below it but not 180, and a ledge between them hides him.
        bool ledge_between, drops;
    } cases[] = {{240, false, true}, {220, false, false}, {240, true, false}};
    for (const auto& [y, ledge_between, drops] : cases) {
        Level level;
        level.add_ground({192, y - 16, 16, 16});
        level.spawn("trap_spine_fall", {192, y});
        if (ledge_between) level.add_ground({192, 340, 16, 16});
        // The -1 means that it hung there through the whole limit of run_until.
        EXPECT_EQ(frames_until_made(level, "trap_spine_fall1"), drops ? 11 : -1) << y;
        level.run(60);
        EXPECT_EQ(level.hearts(), drops ? 2 : 3);
        EXPECT_EQ(level.count("trap_spine_fall1"), 0);
    }
}

TEST(FallingSpikes, OneBurstsOnGroundAndSplashesInWater) {
    Level level;
    level.spawn("watter_a", {300, 368}, Vec2{32, 32});
    level.spawn("trap_spine_fall1", {300, 300});
    level.spawn("trap_spine_fall1", {250, 300});
    // The water's surface at 368 is met before the ground at 400, so the splash comes first and
    // the burst on the ground is still to be waited for.
    EXPECT_GT(frames_until_made(level, "watter_blast"), 0);
    EXPECT_GT(frames_until_made(level, "object166"), 0);
    EXPECT_EQ(level.count("trap_spine_fall1"), 0);
    EXPECT_EQ(level.heard(snd::s_spine_drop), 1);
}

TEST(SinkingBlocks, OneSetsItsRiderDownOnTheFloorAndGoes) {
    Level level({208, 335.85});
    level.spawn("blockx4", {192, 336});
    // The one frame of tolerance covers the start, when he settles from 335.85 onto the top at
    // 336.
    EXPECT_NEAR(level.run_until([&] { return level.count("blockx4") == 0; }), 322, 1);
    level.run(10);
    EXPECT_NEAR(level.hero->y, Level::floor, 0.5);
}

TEST(RisingHazard, ItWaitsForItsTriggerWhichLeavesStillPoolsAlone) {
    Level level;
    const Instance& magma = level.spawn("trap_death_move", {0, 480}, Vec2{400, 200});
    const Instance& pool = level.spawn("trap_death_still", {0, 460}, Vec2{48, 16});
    level.spawn("object205", {224, Level::floor}, Vec2{32, 16});
    level.run(100);
    EXPECT_EQ(magma.y, 480);
    // Walking right brings the hero to the trigger at x 224. Stopping at the first movement makes
    // that frame the first of the hundred counted next.
    level.run_until([&] { return magma.y < 480; }, 30, "D");
    level.run(99);
    // A hundred frames of rising 0.4 make 40. The tolerance is for the rounding that such a sum
    // gathers.
    EXPECT_NEAR(magma.y, 440, 1e-6);
    EXPECT_EQ(pool.y, 460);
}

}  // namespace
}  // namespace driftpop
