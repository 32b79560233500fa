/*
 * Puts coins near the hero in a small level and checks the counter, the chimes, the spin of a
 * resting coin and the late showing of a delayed one. The fixture is itself a level, so tests call
 * spawn, run and run_until directly, and what run_until returns serves as a frame count.
 */
#include "pickups/coin.hpp"

#include <gtest/gtest.h>

#include "baked/pickups.hpp"
#include "baked/sounds.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

struct Coins : testing::Test, Level {
    const Vec2 on_hero{192, floor - 16};
    const Vec2 out_of_reach{260, floor - 64};
};

TEST_F(Coins, ARowIsCountedWithTheChimesInTurnAndNothingIsSaved) {
    for (int i = 0; i < 5; ++i) spawn("obj_coin", {224.0 + 16 * i, floor - 16});
    run(120, "D");
    EXPECT_EQ(globals.coins.get(), 5);
    EXPECT_EQ(count("obj_coin") + count("obj_coin_ex"), 0);
    // Four chimes take turns, so five coins sound 1, 2, 3, 4 and then 1 again.
    EXPECT_EQ(heard(snd::s_coin1), 2);
    for (const Sound* chime : {&snd::s_coin2, &snd::s_coin3, &snd::s_coin4}) EXPECT_EQ(heard(*chime), 1);
    EXPECT_EQ(game.store.read("coins"), 0);
}

TEST_F(Coins, TheChimesWaitWhileEffectsAreOff) {
    globals.sfx = false;
    spawn("obj_coin", on_hero);
    run();
    EXPECT_EQ(globals.coins.get(), 1);
    EXPECT_EQ(globals.coin_sound, 1);
}

TEST_F(Coins, ACoinTurnsTwiceBetweenRests) {
    const Instance& coin = spawn("obj_coin", out_of_reach);
    const auto turning = [&] { return coin.image_speed > 0; };
    EXPECT_NEAR(run_until(turning), 35, 25);
    EXPECT_NEAR(run_until([&] { return !turning(); }), 2 * pic::spr_coin.frames / pic::spr_coin.speed, 1);
    EXPECT_EQ(coin.frame(), 0);
    EXPECT_EQ(run_until(turning), 60);
}

TEST_F(Coins, ADelayedCoinShowsLateButCanBeTakenEarly) {
    spawn_delayed_coin(room(), on_hero, 20);
    spawn_delayed_coin(room(), out_of_reach, 20);
    EXPECT_EQ(run_until([&] { return shown(pic::spr_make_coin) != nullptr; }), 20);
    // The coin on the hero was taken while both were still waiting, so it counts before the other
    // one starts to appear.
    EXPECT_EQ(globals.coins.get(), 1);

    ASSERT_GT(run_until([&] { return count("obj_coin") == 1; }, 30), 0);
    EXPECT_EQ(count("obj_make_coin_delay"), 0);
    EXPECT_EQ(run_until([&] { return !shown(pic::spr_coin)->style.shader_white; }), 5);
}

}  // namespace
}  // namespace driftpop
