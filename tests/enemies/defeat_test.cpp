/*
 * Tries three ways of defeating each listed enemy, by a landing hero, a shot and the fairy, and
 * checks what is left of it. A row of members names the enemy and what is special about it; the
 * fixture puts it 60 units above the floor, and each test sets off one kind of contact. A last
 * test, apart from the table, follows an enemy's white picture frame by frame.
 */
#include <gtest/gtest.h>

#include "baked/enemies.hpp"
#include "enemies/track.hpp"
#include "hero/bouble.hpp"
#include "hero/enemy.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

// The defaults fit a row that gives just a name. Offsets count from the enemy for a capture and
// from enemies_pop for a burst, with negative y upwards: obj_spider is caught 9 to the right of
// its position and 12 below it.
struct Member {
    const char* name;
    bool stompable = true;
    Vec2 burst_offset{0, -8};
    Vec2 capture_offset{0, -8};
};

constexpr Member members[] = {
    {"obj_dog"},
    {"obj_dog1"},
    {"obj_dog11"},
    {"obj_spine", false},
    {"obj_fly", true, {0, -3}},
    {"obj_fly_behide", true, {0, -3}},
    {"obj_fly_go_left", true, {0, -3}, {0, 0}},
    {"obj_fly_go_right", true, {0, -3}, {0, 0}},
    {"obj_fly_go_top", true, {0, -3}, {0, 0}},
    {"obj_fly_go_botton", true, {0, -3}, {0, 0}},
    {"obj_elephent"},
    {"obj_tree"},
    {"obj_duck"},
    {"obj_smile"},
    {"obj_smile_go_left"},
    {"obj_spine_jump", false},
    {"obj_frog"},
    {"obj_super_fish_a"},
    {"obj_super_fish_b"},
    {"obj_super_fish_drop"},
    {"obj_fish"},
    {"obj_optipus"},
    {"obj_vol"},
    {"obj_crapy", false, {0, 9}, {0, 9}},
    {"obj_crapy1", false},
    {"obj_crapy_up", false},
    {"obj_crapy_drop"},
    {"obj_spider_make", true, {8, 12}},
    {"obj_spider", true, {8, 12}, {9, 12}},
    {"obj_spider_drop", true, {8, 12}, {9, 12}},
};

class EveryEnemy : public testing::TestWithParam<Member> {
protected:
    Enemy& add_enemy(Level& level) {
        Instance& enemy = level.spawn(GetParam().name, {250, Level::floor - 60});
        enemy.wake();
        // The cast to a reference throws for a kind that is no Enemy, which fails the test instead
        // of going on with a wrong type.
        return dynamic_cast<Enemy&>(enemy);
    }
};

TEST_P(EveryEnemy, IsStompedOrHurtsWhoLandsOnIt) {
    Level level;
    const Box box = add_enemy(level).box();
    level.hero->move_to({box.middle().x, box.top + 1});
    level.hero->body().set_velocity_y(2);
    level.run(3);
    EXPECT_EQ(level.count("enemies_pop"), GetParam().stompable ? 1 : 0);
    EXPECT_EQ(level.hearts(), GetParam().stompable ? 3 : 2);
}

TEST_P(EveryEnemy, IsTrappedByAShotAndShownInTheBouble) {
    Level level;
    const Enemy& enemy = add_enemy(level);
    // Picture and position are taken before the shot, since the capture takes the enemy out of
    // play.
    const Picture& caught = *enemy.enemies_death_spr;
    const Vec2 expected = enemy.position() + GetParam().capture_offset;
    // Calling step() directly catches the enemy without running a frame, so the position can be
    // compared exactly.
    level.room().spawn(kind::obj_bouble, enemy.box().middle()).step();
    ASSERT_EQ(level.count("obj_bouble_pop"), 1);
    EXPECT_EQ(level.first("obj_bouble_pop")->position(), expected);
    level.run();
    EXPECT_TRUE(level.shown(caught));
    EXPECT_FALSE(level.room().has(kind::obj_dog));
    EXPECT_EQ(level.count("enemies_pop"), 0);
}

TEST_P(EveryEnemy, IsStruckByTheFairyAndPops) {
    Level level;
    level.game.store.write("fairy_3", 1);
    const Vec2 beside = add_enemy(level).box().middle();
    level.spawn("fairy", beside);
    ASSERT_GT(frames_until(level, "enemies_pop", 10), 0);
    EXPECT_FALSE(level.room().has(kind::obj_dog));
    // Worked out while enemies_pop is there to ask; the burst picture is looked for only seven
    // frames later.
    const Vec2 expected = level.first("enemies_pop")->position() + GetParam().burst_offset;
    level.run(7);
    ASSERT_TRUE(level.shown(pic::sprite123));
    EXPECT_EQ(level.shown(pic::sprite123)->at, expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryEnemy, testing::ValuesIn(members),
                         [](const auto& each) { return each.param.name; });

TEST(DefeatBurst, IsWhiteForSevenFramesAndMirroredOnlyForSomeKinds) {
    for (const auto& [name, facing] : {std::pair{"obj_dog", 1}, {"obj_dog1", -1}}) {
        Level level;
        auto& enemy = dynamic_cast<Enemy&>(level.spawn(name, {300, Level::floor}));
        const Picture& own = *enemy.picture;
        enemy.flip = true;
        level.run(7);
        ASSERT_TRUE(level.shown(own)) << name;
        EXPECT_TRUE(level.shown(own)->style.shader_white);
        EXPECT_EQ(level.shown(own)->style.scale.x, facing);
        // The eighth frame is the first without the enemy's own picture.
        level.run();
        EXPECT_FALSE(level.shown(own));
        level.run(30);
        EXPECT_EQ(level.count("enemies_pop"), 0);
    }
}

}  // namespace
}  // namespace driftpop
