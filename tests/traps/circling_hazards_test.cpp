// Maces, fire bars, and what follows a path.

#include <gtest/gtest.h>

#include "support/level.hpp"

namespace driftpop {
namespace {

constexpr Vec2 anchor{300, 200};

// Variadic because the commas inside a braced Vec2 would otherwise split the argument.
#define EXPECT_AT(instance, ...) EXPECT_LT(distance((instance).position(), (__VA_ARGS__)), 0.001)

/// An oblong 360 units round, whose top runs right from (100, 100).
std::string loop(std::string_view name) {
    // The name matters: a saw or maker looks for its own path, so each case builds the loop under
    // the name its kind expects.
    return "[[path]]\nname = '" + std::string(name) +
           "'\npoints = [[100, 100], [220, 100], [220, 160], [100, 160]]\nclosed = true\n";
}

TEST(Maces, CircleFromTheirStartAngle) {
    const struct {
        const char* kind;
        // Frames for 90 degrees: 60 means 1.5 degrees a frame, 90 means 1.
        int quarter_turn;
        Vec2 at_first, after_a_quarter;
    } cases[] = {
        {"trap_swing15", 60, {0, 40}, {-40, 0}},
        {"trap_swing152", 60, {0, 40}, {40, 0}},
        {"trap_swing22111", 90, {56, 0}, {0, -56}},
        {"trap_swing231", 90, {0, -40}, {40, 0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        Sandbox box;
        box.start();
        const Instance& mace = box.spawn(each.kind, anchor);
        box.run();
        EXPECT_AT(mace, anchor + each.at_first);
        // One full turn and a quarter, which would also show a mace that stops or drifts. With y
        // growing downwards, {0, 40} to {-40, 0} is clockwise.
        box.run(5 * each.quarter_turn);
        EXPECT_AT(mace, anchor + each.after_a_quarter);
    }
}

TEST(Maces, PendulumsSwingBetweenTheirTurningAnglesForEver) {
    const struct {
        const char* kind;
        // The other turning angle is the mirror image: 145.5 swings back to 34.5.
        double radius, first_turn;
        int frames_to_it, period;
    } cases[] = {
        {"trap_swing_half17", 48, 145.5, 66, 262},
        {"trap_swing_half2011", 56, 49.5, 51, 202},
        {"trap_swing_half16", 56, 150.5, 71, 282},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        Sandbox box;
        box.start();
        const Instance& mace = box.spawn(each.kind, anchor);
        box.run(each.frames_to_it);
        for (int swing = 0; swing < 20; ++swing) {
            EXPECT_AT(mace, anchor + polar(swing % 2 ? 180 - each.first_turn : each.first_turn, each.radius));
            // Half a period leads from one turning point to the other. The periods are even, so
            // nothing is lost in halving, and twenty swings would add up a small error.
            box.run(each.period / 2);
        }
    }
}

TEST(FireBars, TurnAsOneStraightRow) {
    const struct {
        const char* kind;
        // In the order in which all() lists the balls, so a change in the order of their making
        // fails here too.
        std::vector<double> after_a_quarter;  ///< each ball's x from the hub
    } cases[] = {
        {"trap_fired_base", {-32, -16, 32, 16}},
        {"trap_fired_base_r_x3", {32, 16, 48, -32, -16, -48}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        Sandbox box;
        box.start();
        box.spawn(each.kind, anchor);
        box.run(61);
        const auto balls = box.all("trap_fired_swing");
        ASSERT_EQ(balls.size(), each.after_a_quarter.size());
        for (std::size_t i = 0; i < balls.size(); ++i)
            EXPECT_AT(*balls[i], anchor + Vec2{each.after_a_quarter[i], 0});
    }
}

TEST(FireBars, LoseOnlyTheBallThatHurtTheHero) {
    Level level;
    // The hub hangs 40 above the hero's feet, near enough for a ball to touch him within three
    // frames. This bar has four balls, hence the three left at the end, when the object499 of the
    // hit has gone too.
    level.spawn("trap_fired_base", {200, Level::floor - 40});
    level.run(3);
    EXPECT_EQ(level.hearts(), 2);
    EXPECT_EQ(level.count("object499"), 1);
    level.run(180);
    EXPECT_EQ(level.count("trap_fired_swing"), 3);
    EXPECT_EQ(level.count("object499"), 0);
}

TEST(PathSaws, StartAtTheirPhaseAndGoRound) {
    const struct {
        const char *kind, *path;
        // The starts lie 90, 120 and 0 units along the loop. At 360 frames a lap a saw moves 1 a
        // frame and is 20 further on; at 450 it moves 0.8, so 20 frames take it 16.
        Vec2 at_first, after_a_lap_and_20;
        int lap;
    } cases[] = {
        {"trap_saw_follow_path1", "path0_room6", {190, 100}, {210, 100}, 360},
        {"trap_saw_follow_room811", "path1", {220, 100}, {220, 120}, 360},
        {"trap_saw_follow_path97111", "path11", {100, 100}, {116, 100}, 450},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        Sandbox box;
        box.start("size = [512, 512]\n" + loop(each.path));
        const Instance& saw = box.spawn(each.kind, {0, 0});
        // No frame has run yet: spawning alone moves the saw from (0, 0) to its phase on the path.
        EXPECT_AT(saw, each.at_first);
        box.run(each.lap + 20);
        EXPECT_AT(saw, each.after_a_lap_and_20);
    }
}

TEST(PathSaws, MakersSpreadTheirRingsAndGo) {
    const struct {
        const char *maker, *path, *made;
        int count;
        // These follow from the spacing along the loop. Nine saws 40 apart begin at 40, so the
        // second is at 80 and the last at 360, back at the corner. Six fires 60 apart begin at 0
        // and end at 300. The last maker sets nine 30 apart, which end at 240 and leave a third of
        // the loop empty.
        Vec2 second, last;
    } cases[] = {
        {"trap_saw_room23_make", "path3", "trap_saw_follow_room23", 9, {180, 100}, {100, 100}},
        {"trap_fired_cir_make", "path9", "trap_fired_cir", 6, {160, 100}, {100, 160}},
        {"trap_fired_cir_make1", "path10", "trap_fired_cir", 9, {130, 100}, {160, 160}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.maker);
        Sandbox box;
        box.start("size = [512, 512]\n" + loop(each.path));
        box.spawn(each.maker, {0, 0});
        // The maker is gone and its ring complete before the first frame, so nothing may hold on
        // to the spawned maker.
        EXPECT_EQ(box.count(each.maker), 0);
        ASSERT_EQ(box.count(each.made), each.count);
        EXPECT_AT(*box.all(each.made)[1], each.second);
        EXPECT_AT(*box.all(each.made).back(), each.last);
    }
}

TEST(PathSaws, EachArrivalOnTheButtonReversesTheRing) {
    Level level({200, Level::floor}, loop("path3"));
    level.spawn("trap_saw_room23_make", {0, 0});
    const Instance& button = level.spawn("trap_button_saw_dir_room23", {224, Level::floor - cell});
    const Instance& saw = *level.first("trap_saw_follow_room23");
    const struct {
        const char* keys;
        int frames, button_frame;
        // Each step goes on from where the last one left the hero. He walks onto the button, which
        // reverses the ring, and standing there for 90 frames changes nothing more. Walking off
        // lets the button up but keeps the direction; coming back from the right reverses it
        // again.
        double ring_speed;
    } script[] = {{"", 10, 0, 1}, {"D", 25, 1, -1}, {"", 90, 1, -1}, {"D", 25, 0, -1}, {"A", 25, 1, 1}};
    for (const auto& each : script) {
        level.run(each.frames, each.keys);
        EXPECT_EQ(button.frame(), each.button_frame);
        EXPECT_EQ(saw.path->speed, each.ring_speed);
    }
}

}  // namespace
}  // namespace driftpop
