/*
 * Plays the end of a level from the hero's fall into the hole to the wipe, and checks what has
 * been saved by then. Most tests go through win, which starts a level and puts a new hero right on
 * the hole. The wipe instance marks the end of a run, because the saves are expected to be in the
 * store once it exists.
 */
#include "hero/exit_hole.hpp"

#include <gtest/gtest.h>

#include "baked/sounds.hpp"
#include "core/room_numbers.hpp"
#include "core/wipes.hpp"
#include "support/fake_services.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

struct Leaving : testing::Test, Level {
    void run_to_wipe() {
        ASSERT_GT(run_until([&] { return room().has(kind::back_out_end_room_go_to); }), 0);
    }

    void win(const std::string& level, bool with_star = false) {
        start("size = [1024, 512]", level);
        spawn("obj_black_hole", {100, 100});
        spawn("char", {100, 100});
        // The star is set after the level has started and before the hole can finish, so it counts
        // for this run alone.
        globals.char_get_star = with_star;
        run_to_wipe();
    }
};

TEST_F(Leaving, TheHoleSwallowsTheHeroClosesSavesAndWipesToTheMap) {
    spawn("obj_black_hole", {260, floor - 16});
    globals.coins.set(37);
    run(30, "D");
    EXPECT_GT(count("obj_black_hole_ball1"), 0);
    ASSERT_GT(run_until([&] { return hero->is_parked(); }, 60, "D"), 0);
    EXPECT_EQ(count("ex_flash"), 1);

    const auto is_closing = [&] { return first("obj_black_hole")->picture->name == "sprite1342"; };
    EXPECT_NEAR(run_until(is_closing), 101, 1);
    EXPECT_EQ(heard(snd::s_char_black_hole), 1);
    EXPECT_EQ(heard(snd::s_char_black_hole1), 1);
    // The unlock must not be stored while the hole is still closing; it is there once the wipe
    // appears.
    EXPECT_FALSE(game.store.has("room_1_unlock"));

    run_to_wipe();
    EXPECT_EQ(game.store.read("room_1_unlock"), 1);
    EXPECT_EQ(game.store.read("coins"), 37);
    EXPECT_EQ(room().first(kind::back_out_end_room_go_to)->room_go_to, room_number::world_map);
    EXPECT_EQ(count("obj_black_hole") + count("obj_black_hole_ball1"), 0);
}

TEST(Winning, IsReportedOnceAndLocksTheOverlays) {
    const FakeServices fakes;
    Level level({200, Level::floor}, "", {}, fakes);
    level.spawn("obj_black_hole", level.hero->position());
    level.run(5);
    level.tap("0");
    level.tap("7");
    EXPECT_EQ(level.count("game_pause") + level.count("game_pad"), 0);
    EXPECT_EQ(fakes.analytics->events, std::vector<std::string>{"room_1level_win"});
}

TEST_F(Leaving, ALevelsStarIsBankedOnceWheneverItIsBroughtOut) {
    const double before = game.store.read("star");
    win("room_3");
    EXPECT_FALSE(game.store.has("room_3_star"));
    // The second pass finds room_3_star already stored, so the total has to stay at one more than
    // before.
    for (int again = 0; again < 2; ++again) {
        win("room_3", true);
        EXPECT_EQ(game.store.read("room_3_star"), 1);
        EXPECT_EQ(game.store.read("star"), before + 1);
        EXPECT_EQ(globals.star.get(), before + 1);
    }
}

TEST_F(Leaving, TheSecondAndTenthLevelAskForARatingUntilOneIsGiven) {
    const auto asks = [&](const std::string& level) {
        // Cleared before each win, so a request from an earlier level can't pass for a new one.
        globals.rate_game = false;
        win(level);
        return globals.rate_game;
    };
    EXPECT_TRUE(asks("room_2"));
    EXPECT_TRUE(asks("room_10"));
    EXPECT_FALSE(asks("room_20"));
    game.store.write("rate", 1);
    EXPECT_FALSE(asks("room_2"));
}

TEST_F(Leaving, TheSpirallingSpeckClosesInFadesAndGoes) {
    const Instance& speck = spawn("obj_black_hole_ball", {300, 300});
    run(101);
    EXPECT_NEAR(distance(speck.position(), {300, 300}), 22, 0.01);
    EXPECT_NEAR(speck.alpha, 1, 0.011);
    run(150);
    // By frame 251 the speck has faded below zero, yet it stays in the room for another 70 frames.
    EXPECT_LT(speck.alpha, 0);
    EXPECT_EQ(run_until([&] { return count("obj_black_hole_ball") == 0; }), 70);
}

}  // namespace
}  // namespace driftpop
