/*
 * Has the hero strike bricks from below and follows, frame by frame, what breaks, appears and pays
 * out. bump settles him, holds jump and stops at the end of the frame of the strike, so later
 * frame counts start there. One test plays a whole room from its file, and the last checks the
 * constants of the coin bricks without running a level.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "baked/sounds.hpp"
#include "pickups/coin_brick.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

// The brick is one cell high, so its lower edge hangs two cells above the floor, within reach of a
// jump.
constexpr Vec2 overhead{192, Level::floor - 3 * cell};

/// Jumps, and returns at the end of the frame in which the brick is struck.
void bump(Level& level, Instance& brick) {
    level.run(10);
    ASSERT_GT(level.run_until([&] { return static_cast<Brick&>(brick).is_struck(); }, 30, "K"), 0);
}

TEST(BumpBrick, StopsTheHeroAndBreaksTwoFramesLater) {
    for (const auto& [name, coins] : {std::pair{"trap_brick1", 0}, {"trap_brick_coin", 1}}) {
        Level level;
        bump(level, level.spawn(name, overhead));
        EXPECT_EQ(level.run_until([&] { return level.count(name) == 0; }), 2) << name;
        // His head has to stay below the brick's lower edge, give or take 1, even though the brick
        // is gone by now.
        EXPECT_GT(level.hero->box().top, overhead.y + cell - 1) << name;
        EXPECT_EQ(level.count("trap_brick_explo"), 1) << name;
        // A coin may still lie in the room or already be in his purse, so both are added up.
        EXPECT_EQ(level.count("obj_coin") + level.globals.coins.get(), coins) << name;
        EXPECT_EQ(level.heard(snd::s_brick_break), coins) << name;
    }
}

TEST(BumpBrick, BearsTheHeroAndLetsHimWalkUnderIt) {
    // The first pass walks him on the floor through the gap of one cell, and the second along the
    // top of the same bricks.
    for (const double feet : {Level::floor, Level::floor - 2 * cell}) {
        Level level({170, feet});
        // Ten bricks, from 160 to 304, cover the whole way he can run in 50 frames.
        for (double x = 160; x < 320; x += cell) level.spawn("trap_brick1", {x, Level::floor - 2 * cell});
        level.run(50, "D");
        EXPECT_EQ(level.count("trap_brick1"), 10);
        EXPECT_GT(level.hero->x, 210);
        EXPECT_NEAR(level.hero->y, feet, 0.5);
    }
}

TEST(BrickGroup, BreaksOnItsTimelineAndSparesOtherGroups) {
    // Group 6 and group 61 share the start of their names, so a match by prefix would wrongly
    // break the second one too.
    Level level({200, Level::floor}, R"(
        [[place]]
        kind = ["trap_brick_coin_slave6", "block"]
        cell = [[18, 23], [18, 24]]
        [[place]]
        kind = ["trap_brick_coin_slave61", "block", "room_draw_tiles_delete61"]
        cell = [20, 24]
        [[place]]
        kind = ["room_draw_tiles_delete", "room_draw_tiles_delete6", "on_sreen_check_block1"]
        rect = [18, 23, 1, 2])");
    // With cells of 16 this is the middle of cell 18, 24, which holds a slave brick, a block and
    // the cover that hides it.
    const Vec2 closed{296, 392};
    bump(level, level.spawn("trap_brick12_master6", overhead));
    level.run(1);
    EXPECT_FALSE(On_Screen(level.room(), closed));

    level.run(1);
    EXPECT_EQ(level.count("trap_brick12_master6"), 0);
    EXPECT_EQ(level.count("room_draw_tiles_delete") + level.count("room_draw_tiles_delete6"), 0);
    level.run(1);
    // The cover goes one frame before the block, so for this frame the point is on screen and
    // still solid.
    EXPECT_TRUE(On_Screen(level.room(), closed));
    EXPECT_TRUE(level.room().meets(kind::block, closed));

    level.run(1);
    EXPECT_FALSE(level.room().meets(kind::block, closed));
    EXPECT_EQ(level.count("obj_coin"), 2);
    // The master and its two slaves burst, while the sound is heard once for all three.
    EXPECT_EQ(level.count("trap_brick_explo"), 3);
    EXPECT_EQ(level.heard(snd::s_brick_break), 1);
    EXPECT_EQ(level.count("trap_brick_coin_slave61") + level.count("room_draw_tiles_delete61"), 2);
}

TEST(CoinBrick, ShowsItsCoinsInOrderAndRaisesPlatformsUnderThem) {
    Sandbox level;
    level.start_file("tests/rooms/secrets.toml");
    level.run_until([&] { return level.count("char") == 1; });
    level.run(60);
    // The handle turns empty when the brick is removed, which the test relies on further down.
    const Handle<> brick = level.first("trap_brick1_coin4");
    level.run_until([&] { return static_cast<Brick&>(*brick).is_struck(); }, 30, "K");

    const std::vector<Instance*> coins = level.all("obj_make_coin_delay");
    ASSERT_EQ(coins.size(), 16U);
    // Coins run down a column before the next one starts, and one grid is finished before the next
    // begins.
    const Vec2 first_five[] = {{1280, 688}, {1280, 704}, {1296, 688}, {1296, 704}, {1328, 624}};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(coins[n]->position(), first_five[n]);
    // The timers start at 4 and go up by 2, so the last of the sixteen coins has 34.
    for (int n = 0; n < 16; ++n) EXPECT_EQ(coins[n]->timer(0), 4 + 2 * n);

    level.run(3);
    EXPECT_FALSE(brick);
    EXPECT_EQ(level.count("trap_brick_coin"), 2);
    level.run(1);
    // For one frame there were two coin bricks; now two plain ones are left.
    EXPECT_EQ(level.count("trap_brick_coin"), 0);
    EXPECT_EQ(level.count("trap_brick1"), 2);

    level.run(6);
    EXPECT_TRUE(same(level.first("trap_brick_draw_tiles")->alpha, 1));
    EXPECT_EQ(level.count("block_jump_on32"), 0);
    // The tiles are fully shown one frame before the platforms come, and the 100 frames after that
    // must not add a second set.
    level.run(1);
    EXPECT_EQ(level.count("block_jump_on32"), 5);
    level.run(100);
    EXPECT_EQ(level.count("block_jump_on32"), 5);
}

TEST(CoinBrick, EveryGridOfARevealHasAPlatformOfItsWidthUnderIt) {
    const Sandbox sandbox;
    int grids = 0;
    for (const auto& [name, kind] : sandbox.catalog.kinds()) {
        const CoinBrick::Constants* row = CoinBrick::row_of(*kind);
        if (!row || !row->reveal) continue;
        for (const CoinBrick::Grid& grid : row->grids) {
            const auto fits = [&](const LayerReveal::Platform& platform) {
                // A grid with row 2 and colom 3, for example, needs a platform 3 * 16 = 48 below
                // y_set that is 3 * 16 = 48 wide.
                return platform.at == Vec2(grid.x_set, grid.y_set + (grid.row + 1) * cell) &&
                       platform.kind->box().width() == grid.colom * cell;
            };
            EXPECT_TRUE(std::ranges::any_of(row->reveal->constants.platforms, fits)) << name;
            ++grids;
        }
    }
    // Without this the test would also pass if no kind had a grid to check.
    EXPECT_GT(grids, 0);
}

}  // namespace
}  // namespace driftpop
