/*
 * Follows a bouble through its life: a shot flies, becomes a big floating one, and then bursts,
 * lifts the hero or traps an enemy or boss. The Boubles tests spawn the pieces directly, while the
 * Level tests play the hero with keys, so that shot, jump and bounce are checked together. Many
 * checks count frames, so a change in timing shows up here.
 */
#include "hero/bouble.hpp"

#include <gtest/gtest.h>

#include "baked/hero.hpp"
#include "baked/sounds.hpp"
#include "hero/boss_state.hpp"
#include "hero/enemy.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

constexpr KindOf<Enemy> dummy{"dummy", {.parent = &kind::obj_dog, .box = Box{-7, -14, 6, -1}}};

constexpr KindOf<Instance> hub{"hub"};
constexpr BossCapture dummy_capture{&pic::c_idle_5, &hub, {0, -14}, {0, 16}, 180};
struct DummyBoss : BossState {
    DummyBoss() : BossState(dummy_capture) {}
};
constexpr KindOf<DummyBoss> dummy_boss{"dummy_boss",
                                       {.parent = &kind::obj_boss, .box = Box{-12, -28, 11, -1}}};

struct Boubles : testing::Test, Sandbox {
    Boubles() { start(); }

    void shoot(Vec2 from = {100, 90}, int facing = 1) {
        room().spawn(kind::obj_bouble, from).speed = 2 * facing;
    }
};

TEST_F(Boubles, AShotFliesThenFloatsThenBursts) {
    shoot({100, 90}, -1);
    EXPECT_EQ(run_until([&] { return count("obj_bouble_big") == 1; }), 17);
    EXPECT_EQ(count("obj_bouble"), 0);
    EXPECT_NEAR(first("obj_bouble_big")->x, 100 - 2 * 16, 0.01);

    EXPECT_EQ(run_until([&] { return count("obj_bouble_big") == 0; }), 100);
    EXPECT_NEAR(first("object3")->y, 80, 0.01);
    EXPECT_EQ(heard(snd::s_bouble_pop_no), 1);
    run(30);
    EXPECT_EQ(count("object3"), 0);
}

TEST(BoubleAtAWall, StopsThereAndCarriesTheHeroUp) {
    // A free shot ends 38 units ahead of the hero, so at the first three gaps the wall stops it
    // early. From each distance he must reach the top, 64 units up.
    for (const double gap : {5.2, 12.0, 25.0, 40.0}) {
        Level level({256 - gap, Level::floor});
        level.add_ground({256, Level::floor - 64, 400, 64});
        level.run(5);
        level.run(24, "J");
        level.run(110, "DK");
        EXPECT_NEAR(level.hero->y, Level::floor - 64, 0.3) << gap;
    }
}

TEST_F(Boubles, ANewShotBurstsTheFloatingOne) {
    shoot();
    run(30);
    shoot();
    run();
    EXPECT_EQ(count("obj_bouble_big"), 0);
    EXPECT_EQ(count("object3"), 1);
}

TEST_F(Boubles, ABouncedBoubleBurstsWithTheBouncesSoundAlone) {
    // Sets delete_ by hand and plays the bounce's sound, standing in for a real bounce; the burst
    // must then not add its own sound.
    room().spawn(kind::obj_bouble_big, {100, 90}).delete_ = true;
    game.audio().play(snd::s_bouble_pop, 50);
    run();
    EXPECT_EQ(count("object3"), 1);
    EXPECT_EQ(heard(snd::s_bouble_pop_no), 0);
}

TEST_F(Boubles, ShotsAndEmptyBoublesTrapOneEnemyAndShowIt) {
    for (const char* hunter : {"obj_bouble", "obj_bouble_big"}) {
        start();
        for (int i = 0; i < 2; ++i) {
            Enemy& enemy = room().spawn(dummy, {120, 100});
            enemy.enemies_death_spr = &pic::c_idle_2;
            enemy.face(-1);
        }
        spawn(hunter, {116, 90});
        run();
        ASSERT_EQ(count("obj_bouble_pop"), 1) << hunter;
        EXPECT_EQ(count(hunter), 0);
        const drawn::Image* captive = shown(pic::c_idle_2);
        ASSERT_TRUE(captive);
        EXPECT_NEAR(distance(captive->at, {120, 92}), 0, 0.2);
        EXPECT_EQ(captive->style.scale.x, -1);

        run(100);
        EXPECT_EQ(count("obj_bouble_pop"), 0);
        // Both enemies stood in the same spot: one is gone with its bouble, the other was never
        // caught.
        EXPECT_EQ(room().all(dummy).size(), 1U);
    }
}

TEST_F(Boubles, ATrappedBossComesBackWeakerAndBrieflyImmune) {
    globals.boss_hp = 6;
    room().spawn(dummy_boss, {130, 100});
    shoot();
    ASSERT_GT(run_until([&] { return count("obj_bouble_pop_boss") == 1; }, 20), 0);
    EXPECT_FALSE(room().has(kind::obj_boss));
    // Being trapped costs nothing yet; the hit point goes when the bouble opens 100 frames later.
    EXPECT_EQ(globals.boss_hp, 6);

    EXPECT_EQ(run_until([&] { return room().has(hub); }), 100);
    // The boss stood at 100; -14 and +16 come from dummy_capture, and -10 is the rise while
    // floating, as from 90 to 80 in the first test.
    EXPECT_NEAR(distance(room().first(hub)->position(), {130, 100 - 14 - 10 + 16}), 0, 0.2);
    EXPECT_EQ(globals.boss_hp, 5);
    EXPECT_EQ(globals.boss_hit_delay, 180);

    room().spawn(dummy_boss, {130, 100});
    shoot();
    run(40);
    // The first shot caught the boss within 20 frames, so after 40 only the hit delay can have
    // kept this one free.
    EXPECT_TRUE(room().has(kind::obj_boss));
}

TEST_F(Boubles, ANewShotFreesTheBossAtOnceAndHitPointsStopAtZero) {
    globals.boss_hp = 0;
    room().spawn(dummy_boss, {130, 100});
    shoot();
    run(20);
    // Fired far from the trapped boss, so the new shot itself must free him, well before the 100
    // frames are over.
    shoot({300, 90});
    run();
    EXPECT_EQ(room().all(hub).size(), 1U);
    EXPECT_EQ(globals.boss_hp, 0);
}

TEST(HerosBouble, LeavesHisMouthAfterTenFramesAndCarries34Units) {
    Level level;
    level.run(5, "A");
    level.run(1, "J");
    EXPECT_EQ(level.run_until([&] { return level.count("obj_bouble") == 1; }, 20, "J"), 10);
    level.run(17, "J");
    EXPECT_NEAR(distance(level.first("obj_bouble_big")->position(), level.hero->position() + Vec2{-38, -10}),
                0, 0.2);
}

/// Blows a bouble toward a step, from the ground or in a jump, then jumps on it and holds right.
bool climbs(double height, std::optional<int> shot_after_jump) {
    Level level;
    level.add_ground({260, Level::floor - height, 200, height});
    level.run(5);
    if (shot_after_jump) level.run(*shot_after_jump, "K");
    level.run(1, "J");
    // Waits for both the floating bouble and the hero's landing, since a shot from a jump may
    // float before he is down.
    level.run_until([&] { return level.count("obj_bouble_big") == 1 && level.hero->y > Level::floor - 1; });
    level.run(2, "D");
    const auto has_bounced = [&] { return level.heard(snd::s_bouble_pop) == 1; };
    // Lets go of right at x = 238, short of the step at 260, so that he comes down on the bouble
    // and not against the step.
    level.run_until([&] { return has_bounced() || level.hero->x >= 238; }, 60, "DK");
    level.run_until(has_bounced, 60);
    level.run(80, "D");
    return level.hero->y < Level::floor - height + 1;
}

TEST(HerosBouble, LiftsHimOntoStepsThatNoJumpReaches) {
    EXPECT_TRUE(climbs(64, {}));
    EXPECT_FALSE(climbs(96, {}));
    // Shot 35 frames into a jump, the bouble floats higher, which makes up for the missing height.
    EXPECT_TRUE(climbs(96, 35));
}

}  // namespace
}  // namespace driftpop
