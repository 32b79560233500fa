/*
 * Steps small rooms frame by frame and checks the view, the sleep of instances and On_Screen. The
 * view moves with the hero or by a direct write to view.x, and the activation pass then decides by
 * zone what is awake. Results are read through references into the running room, so they show the
 * state after the latest step.
 */
#include <gtest/gtest.h>

#include "baked/core.hpp"
#include "core/level_kinds.hpp"
#include "support/level.hpp"

namespace driftpop {

TEST(Camera, IgnoresAJumpRisesAfterALandingAndFollowsAFallAtOnce) {
    Level level;
    level.add_ground({224, 368, 64, 32});
    level.run(5);
    const Rect& view = level.room().view;
    const double resting = view.y;
    level.run(1, "K");
    level.run(30, "D");
    EXPECT_NEAR(view.y, resting, 0.2);
    level.run(10, "D");
    level.run(60);
    // The hero now stands on the block, whose height is 32, and the landing lets the view rise by
    // as much. Across, 184 is half the view's width of 368, which keeps him in the middle.
    EXPECT_NEAR(view.y, resting - 32, 1);
    EXPECT_NEAR(view.x, level.hero->x - 184, 0.01);
    EXPECT_EQ(level.room().layer("Background")->offset, (Vec2{view.x / 2, view.y}));

    for (int frame = 0; frame < 90; ++frame) {
        level.run(1, "D");
        ASSERT_LT(level.hero->y - view.y, 112 + 4.2);
    }
}

TEST(Camera, StaysInsideItsBounds) {
    Sandbox box;
    box.start("size = [2048, 3008]\nlevel = true", "room_20");
    box.spawn("char", {2040, 2900});
    box.run();
    EXPECT_EQ(box.room().view.right(), 2048);
    EXPECT_EQ(box.room().view.bottom(), 2512);
}

TEST(ActivationPass, KeepsAwakeOnlyWhatLiesInAZoneNearTheView) {
    Sandbox box;
    // Zones are given in cells of 16, so their border lies at x = 32 * 16 = 512: x = 100 falls
    // into the first and x = 1500 into the second.
    box.start("size = [2048, 512]\nlevel = true\nzones = [[0, 0, 32, 32], [32, 0, 96, 32]]");
    Instance& near = box.spawn("trap_spine", {100, 100});
    Instance& far = box.spawn("trap_spine", {1500, 100});
    Instance& far_ground = box.spawn("block", {1500, 200});
    Instance& far_ledge = box.spawn("block_jump_on32", {1500, 300});
    Instance& far_brick = box.spawn("trap_brick1", {1500, 400});
    Instance& exempt = box.spawn("block_stop_trap", {1500, 0});
    Instance& open_gate = box.spawn("block_knock", {100, 200});
    open_gate.body().set_on(false);
    box.run();
    EXPECT_TRUE(near.is_awake() && exempt.is_awake());
    EXPECT_FALSE(far.is_awake() || far_ground.is_awake() || open_gate.is_awake());
    // Ground stays solid while asleep. The ledge and the brick lose their bodies, and the brick
    // must have its own back on waking.
    EXPECT_TRUE(far_ground.body().is_on());
    EXPECT_FALSE(far_ledge.body().is_on() || far_brick.body().is_on());

    box.room().view.x = 1200;
    // The pass does not react at once: here a moved view takes effect after 21 steps, so the way
    // back is given as many.
    EXPECT_EQ(box.run_until([&] { return far.is_awake(); }), 21);
    EXPECT_TRUE(far_brick.is_awake() && far_brick.body().is_on());
    EXPECT_FALSE(near.is_awake());
    box.room().view.x = 0;
    box.run(21);
    EXPECT_TRUE(near.is_awake());
    // Its zone is near again, but a gate whose body is off stays asleep.
    EXPECT_FALSE(open_gate.is_awake());
}

TEST(OnScreen, CountsTheEdgesInAndWhatLiesUnderAClosedCoverOut) {
    static constexpr KindOf<Instance> cover{"cover", {.parent = &kind::visibility_blocker, .box = one_cell}};
    Sandbox box;
    box.start();
    EXPECT_TRUE(On_Screen(box.room(), {368, 192}));
    EXPECT_FALSE(On_Screen(box.room(), {368.1, 100}));
    Instance& blocker = box.room().spawn(cover, {50, 50});
    EXPECT_FALSE(On_Screen(box.room(), {55, 55}));
    blocker.alpha = 0.99;
    EXPECT_TRUE(On_Screen(box.room(), {55, 55}));
}

}  // namespace driftpop
