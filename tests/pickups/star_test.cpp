/*
 * Checks what picking up a star changes on the screen and in the saved game, and that a medal
 * changes neither the save nor the star flag. A star just taken is held in a flag, and the stored
 * total is compared once the hero has left the room, which is why a helper takes him out through a
 * black hole.
 */
#include <gtest/gtest.h>

#include "baked/pickups.hpp"
#include "baked/sounds.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

constexpr Vec2 on_hero{200, Level::floor - 8};

void take_star_and_leave(Level& level) {
    level.spawn("star", on_hero);
    // One frame is enough for the hero to touch the star, before the hole takes him away.
    level.run(1);
    level.spawn("obj_black_hole", on_hero);
    ASSERT_GT(level.run_until([&] { return level.room().name() != "room_1"; }), 0);
}

TEST(Star, IsBankedOnceAndThenLooksSpent) {
    Level level;
    const auto stars = level.globals.star.get();
    EXPECT_EQ(level.spawn("star", {300, 300}).picture, &pic::spr_star);
    take_star_and_leave(level);
    EXPECT_EQ(level.game.store.read("star"), stars + 1);

    level.game.skip_boot_and_enter("room_1");
    level.spawn("char", {200, Level::floor});
    EXPECT_FALSE(level.globals.char_get_star);
    EXPECT_EQ(level.spawn("star", {300, 300}).picture, &pic::sprite1272);
    take_star_and_leave(level);
    // Both pick-ups sound, but the total stays at one more than at the start: the spent star adds
    // nothing.
    EXPECT_EQ(level.heard(snd::s_star), 2);
    EXPECT_EQ(level.game.store.read("star"), stars + 1);
}

TEST(Star, ItsBannerSettlesFillsOnceAndLeaves) {
    Level level;
    level.spawn("star", on_hero);
    level.run(1);
    EXPECT_TRUE(level.globals.char_get_star);
    EXPECT_FALSE(level.game.store.has("room_1_star"));
    EXPECT_EQ(level.count("ex_flash"), 1);

    level.run(20);
    EXPECT_EQ(level.shown(pic::sprite420)->at, (Vec2{480, 24}));
    EXPECT_EQ(level.shown(pic::sprite42011)->frame, 0);
    level.run(80);
    EXPECT_EQ(level.shown(pic::sprite42011)->frame, pic::sprite42011.frames - 1);
    // The banner is gone 1 + 20 + 80 + 17 = 118 frames after the star was spawned.
    EXPECT_EQ(level.run_until([&] { return level.count("star_draw_gui") == 0; }), 17);
    EXPECT_EQ(level.count("obj_star_ex"), 0);
}

TEST(Star, ComesOutOfItsFlashAfterSevenFrames) {
    Level level;
    level.spawn("star_flash", {260, 350});
    EXPECT_EQ(level.run_until([&] { return level.count("star") == 1; }), 7);
    EXPECT_EQ(level.count("star_flash"), 0);
}

TEST(Medal, VanishesAndCountsForNothing) {
    Level level;
    const auto save = level.game.store.text();
    level.spawn("obj_medal", on_hero);
    level.run(1);
    EXPECT_EQ(level.count("obj_medal"), 0);
    EXPECT_GT(level.run_until([&] { return level.count("obj_medal_ex") == 0; }), 0);
    EXPECT_EQ(level.game.store.text(), save);
    EXPECT_FALSE(level.globals.char_get_star);
}

}  // namespace
}  // namespace driftpop
