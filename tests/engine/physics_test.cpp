/*
 * Checks how bodies fall, rest and ride by running frames and comparing positions. The kinds here
 * add no code of their own, only a box and a body: fixed ground, a raft that carries and an actor
 * that falls without friction. Two tests use a second actor as the yardstick, so that no fall has
 * to be worked out.
 */
#include <gtest/gtest.h>

#include "engine/stage.hpp"

namespace driftpop::stage {
namespace {

constexpr KindOf<Instance> ground{"ground", {.box = Box{0, 0, 15, 15}, .body = fixed_body}};
constexpr KindOf<Instance> raft{"raft", {.box = Box{0, 0, 31, 7}, .body = carrying_body}};
constexpr KindOf<Instance> actor{
    "actor",
    {.box = Box{-5, -14, 4, 0},
     .body = {.motion = Motion::falling, .shape = Rect{-5, -14, 10, 14}, .mass = 1.78, .friction = 0}}};

}  // namespace

TEST(Physics, ABodyPressedAgainstAWallOfBlocksSlidesPastEverySeam) {
    Stage stage;
    for (int row = 0; row < 30; ++row) stage.room().spawn(ground, {96, 16.0 * row});
    Instance& pressed = stage.room().spawn(actor, {90, 20});
    Instance& free = stage.room().spawn(actor, {0, 20});
    for (int frame = 0; frame < 70; ++frame) {
        // Pushes again whenever the actor is off the wall. Its body reaches 5 to the right, so
        // against the face at 96 it stands at 91.
        if (pressed.box().right < 95.5) pressed.body().nudge({1.2, 0});
        stage.run();
    }
    EXPECT_NEAR(pressed.y, free.y, 0.1);
    EXPECT_NEAR(pressed.x, 91, 0.3);
}

TEST(Physics, AFastFallEndsOnTopOfThinGroundAndActorsPassThroughEachOther) {
    Stage stage;
    stage.room().spawn(Placement{.kind = &ground, .at = {0, 200}, .size = Vec2{64, 8}});
    // Starts just above the ground, straight below the other; equal heights at the end mean that
    // neither stands on the other.
    Instance& lower = stage.room().spawn(actor, {20, 199});
    Instance& upper = stage.room().spawn(actor, {20, 0});
    for (int frame = 0; frame < 90; ++frame) {
        stage.run();
        ASSERT_LE(upper.y, 200);
    }
    EXPECT_NEAR(upper.y, lower.y, 0.1);
    EXPECT_TRUE(stage.room().meets(ground, upper.box()));
}

TEST(Physics, BodiesStandStillWhileOffSuspendedOrPaused) {
    Stage stage;
    Instance& off = stage.room().spawn(actor, {0, 0});
    Instance& asleep = stage.room().spawn(actor, {50, 0});
    Instance& falling = stage.room().spawn(actor, {100, 0});
    off.body().set_on(false);
    asleep.suspend();
    stage.run(10);
    asleep.wake();
    stage.run();
    EXPECT_EQ(off.y, 0);
    EXPECT_TRUE(stage.room().meets(actor, Vec2{0, -5}));
    EXPECT_LT(asleep.y, 0.2);

    const double y = falling.y;
    const double speed = falling.body().velocity().y;
    stage.room().pause_physics(true);
    stage.run(10);
    EXPECT_EQ(falling.y, y);
    EXPECT_EQ(falling.body().velocity().y, speed);
}

TEST(Physics, AFrictionJointCarriesABodyUntilItIsUntied) {
    Stage stage;
    Instance& carrier = stage.room().spawn(raft, {0, 100});
    Instance& rider = stage.room().spawn(actor, {16, 99.85});
    carrier.body().set_velocity({1, 0});
    rider.body().tie_to(carrier.body());
    stage.run(50);
    EXPECT_NEAR(rider.x - carrier.x, 16, 0.1);
    rider.body().untie();
    // Untied, the rider would keep the raft's speed, having no friction to lose it by. Stopped, it
    // falls back 1 a frame: 16 - 10 = 6.
    rider.body().set_velocity_x(0);
    stage.run(10);
    EXPECT_NEAR(rider.x - carrier.x, 6, 0.1);
}

}  // namespace driftpop::stage
