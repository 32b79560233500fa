/*
 * Buys fairy gifts through the store, lets a new hero arrive and checks what the fairy then does
 * for him. The gifts have to be written before he is spawned, which is why the tests go through
 * arrive_with. Coins and small test kinds placed around him show how far she reaches and how often
 * she strikes.
 */
#include "hero/fairy.hpp"

#include <gtest/gtest.h>

#include "baked/sounds.hpp"
#include "core/level_kinds.hpp"
#include "hero/enemy.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

// Removes itself once flip is set, so a strike can be seen as a victim missing from the room.
struct Victim : Enemy {
    void step() override {
        if (flip) remove();
    }
};
constexpr KindOf<Victim> victim{"victim", {.parent = &kind::obj_dog, .box = Box{-7, -14, 6, -1}}};
constexpr KindOf<Instance> cover{"cover", {.parent = &kind::visibility_blocker, .box = one_cell}};

struct Fairy : testing::Test, Level {
    /// Has the hero arrive anew with these gifts bought.
    Instance* arrive_with(std::initializer_list<const char*> gifts) {
        for (const char* gift : gifts) game.store.write(gift, 1);
        hero->remove();
        // The level's hero pointer has to follow the new instance, since the old one has been
        // removed.
        hero = &room().spawn(kind::char_, {200, floor});
        run(60);
        return first("fairy");
    }
};

TEST_F(Fairy, ComesOnlyWhenBoughtAndKeepsBehindTheHero) {
    EXPECT_FALSE(arrive_with({}));
    const Instance* fairy = arrive_with({"fairy_1"});
    ASSERT_TRUE(fairy);
    EXPECT_EQ(hearts(), 3);

    run(40, "A");
    EXPECT_GT(count("fairy_dust"), 5);
    run(160);
    // He has run left and still faces that way, so behind him is 18 to the right.
    EXPECT_LE(distance(fairy->position(), hero->position() + Vec2{18, -26}), 4);
    EXPECT_EQ(fairy->facing(), -1);
    EXPECT_EQ(count("fairy_dust"), 0);
}

TEST_F(Fairy, TheSecondGiftIsAFourthHeartAndNothingElse) {
    spawn("obj_coin", {240, floor - 64});
    room().spawn(victim, {260, floor});
    arrive_with({"fairy_2"});
    run(60);
    EXPECT_EQ(hearts(), 4);
    EXPECT_EQ(room().first(kind::camera_controll)->hp_max, 4);
    EXPECT_EQ(count("obj_coin"), 1);
    EXPECT_TRUE(room().has(victim));
}

TEST_F(Fairy, FetchesTheCoinsThatAreNearAndInSight) {
    arrive_with({"fairy_1"});
    // Coins 60 to either side of him are fetched, the one 100 away is not, and the one above him
    // waits behind the cover: two of four.
    for (const double x : {140, 260, 300}) spawn("obj_coin", {x, floor - 64});
    spawn("obj_coin", {200, floor - 80});
    Instance& hiding = room().spawn(cover, {200, floor - 80});
    run(100);
    EXPECT_EQ(globals.coins.get(), 2);
    EXPECT_EQ(heard(snd::s_coin2), 1);

    hiding.alpha = 0.5;
    run(100);
    EXPECT_EQ(globals.coins.get(), 3);
    EXPECT_EQ(first("obj_coin")->x, 300);
}

TEST_F(Fairy, StrikesAtOnceAndThenHasToRecharge) {
    arrive_with({"fairy_3"});
    for (const double x : {260, 140}) room().spawn(victim, {x, floor});
    ASSERT_GT(run_until([&] { return room().all(victim).size() == 1; }, 30), 0);
    // Both victims are equally near, so the second one outlives the first only by the recharge of
    // about 360 frames.
    EXPECT_NEAR(run_until([&] { return !room().has(victim); }), 360, 10);
    EXPECT_EQ(heard(snd::s_fairy_attack), 2);
}

}  // namespace
}  // namespace driftpop
