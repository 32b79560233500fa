// Knock switches, floats, gates, tongues and pop-up platforms: whatever takes turns.

#include <gtest/gtest.h>

#include "baked/traps.hpp"
#include "core/activation.hpp"
#include "core/level_kinds.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

constexpr Vec2 overhead{192, 336};  // a switch here is within the jump of a hero at his usual place

// Ground can be present with its body switched off, as an open gate may be, so finding a block is
// not enough. Where there is none, `find` gives null and the answer is false.
bool is_solid_at(Sandbox& box, Vec2 point) {
    const Instance* ground = box.room().find(kind::block, point);
    return ground && ground->body().is_on();
}

// One complete jump from standing to standing, long enough for him to be ready for the next. Under
// a switch placed at `overhead` it makes one bump.
void jump_and_land(Level& level) {
    level.run(2);
    level.tap("K");
    level.run(60);
}

TEST(KnockSwitches, ABumpFlipsItsOwnSetOnly) {
    Level level;
    level.spawn("trap_knockA1", overhead);
    // The bumped switch ends in A1: its A1 slave goes from solid to not, its B1 slave the other
    // way round, and the slaves with other endings keep their state.
    const struct {
        std::string_view kind;
        Vec2 at;
        bool before, after;
    } slaves[] = {{"trap_knockA_slaveA1", {240, 352}, true, false},
                  {"trap_knockA_slaveB1", {272, 352}, false, true},
                  {"trap_knockA_slaveA", {304, 352}, true, true},
                  {"trap_knockA_slaveB2", {336, 352}, false, false}};
    for (const auto& slave : slaves) {
        level.spawn(slave.kind, slave.at);
        level.spawn("block_knock", slave.at);
    }
    level.run(30);
    // Each pass checks first and jumps last, so the states seen are those after no bump, one bump
    // and two bumps; the second bump must undo the first.
    for (const bool flipped : {false, true, false}) {
        for (const auto& slave : slaves) {
            const bool solid = flipped ? slave.after : slave.before;
            EXPECT_EQ(level.room().meets(kind::block, slave.at), solid) << slave.kind;
            // Frame 0 is the solid picture of these slaves and frame 2 the one that lets him
            // through. The gates further down use the same two numbers the other way round.
            EXPECT_EQ(level.first(slave.kind)->frame(), solid ? 0 : 2) << slave.kind;
        }
        jump_and_land(level);
    }
}

TEST(Floats, TheAlternatingPairHandsOverEveryTwoHundredFrames) {
    Level level;
    level.spawn("block_stop_trap", {400, 200}, Vec2{128, 16});
    level.spawn("trap_float", {400, 320});
    level.spawn("trap_float1", {464, 320});
    // Starting at 150 puts every check, at frames 150, 350, 550 and so on, midway between two
    // handovers, when both floats have come to rest. At the first check neither has risen yet.
    level.run(150);
    for (const std::string_view raised : {"", "trap_float", "trap_float1", "trap_float", "trap_float1"}) {
        for (const std::string_view kind : {"trap_float", "trap_float1"}) {
            EXPECT_NEAR(level.first(kind)->y, kind == raised ? 211 : 321, 4) << kind;
        }
        level.run(200);
    }
}

TEST(Floats, AKnockFloatSwapsTheSwitchedPairAndRecallsOneStillDropping) {
    Level level;
    level.spawn("trap_knock_float", overhead);
    level.spawn("block_stop_trap", {400, 16}, Vec2{128, 16});
    level.spawn("trap_float_up", {400, 380});
    level.spawn("trap_float1_down", {464, 380});
    const auto is_raised = [&](std::string_view kind) { return level.first(kind)->y < 40; };
    level.run(200);
    EXPECT_TRUE(is_raised("trap_float_up") && !is_raised("trap_float1_down"));
    jump_and_land(level);
    level.run(100);
    EXPECT_TRUE(!is_raised("trap_float_up") && is_raised("trap_float1_down"));

    // A plain tap and 45 frames stop while the float is still on its way down. During the drop it
    // exists as a separate kind, and the assertion below makes sure that the next bump really
    // falls in that time.
    level.tap("K");
    level.run(45);
    ASSERT_EQ(level.count("trap_float_drop"), 1);
    jump_and_land(level);
    level.run(100);
    // The bump in mid-drop turned the swap round, so the same float is up again as before the tap.
    // One more full jump then lets it come all the way down.
    EXPECT_TRUE(!is_raised("trap_float_up") && is_raised("trap_float1_down"));
    jump_and_land(level);
    level.run(100);
    EXPECT_NEAR(level.first("trap_float1_down")->y, 381, 1.1);
}

TEST(Gates, EachNewPressSwapsThemAndNeitherPassNorPauseUndoesIt) {
    constexpr Vec2 first{304, 384};
    constexpr Vec2 second{352, 384};
    Level level;
    level.spawn("trap_button_15", {224, 384});
    level.spawn("trap_button_15", {160, 384});
    // Each of the two places holds a pair of pieces from one set, so at any time one place is
    // closed and the other open.
    for (const auto kind : {"trap_button_block_15", "trap_button_block_am_15"}) level.spawn(kind, first);
    for (const auto kind : {"trap_button_block_151", "trap_button_block_am_151"}) level.spawn(kind, second);

    const auto expect_first_closed = [&](bool closed) {
        // Every check begins with a pause, so a state that was lost or switched over by freezing
        // and thawing shows up in the 50 frames that follow. A failed assertion leaves this lambda
        // only, and the test goes on.
        freeze_level(*level.hero);
        thaw_level(level.room());
        for (int frame = 0; frame < 50; ++frame) {
            level.run();
            ASSERT_EQ(level.room().meets(kind::block, closed ? second : first), false);
            ASSERT_TRUE(is_solid_at(level, closed ? first : second));
        }
        // Frame 2 is the closed gate and frame 0 the open one, for both sets.
        EXPECT_EQ(level.first("trap_button_block_15")->frame(), closed ? 2 : 0);
        EXPECT_EQ(level.first("trap_button_block_151")->frame(), closed ? 0 : 2);
    };
    expect_first_closed(false);
    level.run(25, "D");
    expect_first_closed(true);
    // At 1.2 units a frame he first went 30 to the right, and now goes about 62 to the left, off
    // one button and onto the other.
    level.run(52, "A");
    expect_first_closed(false);
}

TEST(Tongues, TheHeroCrossesTheBridgeAndItIsTakenUpWhole) {
    const struct {
        std::string_view kind;
        int facing, opens;
        double gap;
    } cases[] = {{"trap_toung", 1, 150, 80}, {"trap_toung", -1, 150, 128}, {"trap_toung_right", 1, 225, 128}};
    for (const auto& [kind, facing, opens, gap] : cases) {
        SCOPED_TRACE(facing * gap);
        constexpr Vec2 lip{400, 320};
        // Everything is mirrored by `facing`: he stands 8 units behind the lip, on the near bank,
        // and the far bank begins `gap` units beyond it.
        Level level(lip - Vec2{8.0 * facing, 0.2});
        level.add_ground({facing > 0 ? lip.x - 32 : lip.x, lip.y, 32, 32});
        level.add_ground({facing > 0 ? lip.x + gap : lip.x - gap - 32, lip.y, 32, 32});
        level.spawn(kind, lip, {}, facing);
        const auto is_out = [&] { return level.count("trap_toung_am") == 1; };

        // Only the first wait depends on the kind, 150 or 225 frames. After it has gone in, each
        // tongue takes 150 again. The 14 frames on top are those before it counts as out.
        EXPECT_EQ(level.run_until(is_out), opens + 14);
        level.run(10);
        // For the gap of 80 this is 100 / 1.2 = 83 frames, or 99.6 units. From 8 behind the lip
        // that takes him to 91.6 beyond it, within the tolerance of 80 + 12 = 92.
        level.run(static_cast<int>((gap + 20) / 1.2), facing > 0 ? "D" : "A");
        EXPECT_NEAR(level.hero->x, lip.x + facing * (gap + 12), 1.5);
        EXPECT_NEAR(level.hero->y, lip.y, 0.5);

        level.run_until([&] { return !is_out(); });
        EXPECT_EQ(level.count("block_jump_on_bridge"), 0);
        EXPECT_EQ(level.run_until(is_out), 150 + 14);
    }
}

/// A tongue over a wide gap, the hero at its root and water under it.
struct WideGap : Level {
    static constexpr Vec2 lip{400, 320};
    static constexpr double gap = 200;  // wider than the tongue can keep up with its bridge

    WideGap() : Level(lip - Vec2{8, 0.2}) {
        add_ground({lip.x - 32, lip.y, 32, 32});
        add_ground({lip.x + gap, lip.y, 32, 32});
        spawn("watter_a", {lip.x, floor - 16}, Vec2{gap, 16});
        spawn("trap_toung", lip);
    }

    bool is_out() { return count("trap_toung_am") == 1; }
};

TEST(Tongues, TakeUpEveryPieceTheyLaidAndNoOther) {
    WideGap level;
    // A piece of the level's own, set in the way of the bridge. The handle tests false once its
    // instance is gone, so it shows whether the tongue took up more than it had laid.
    const Handle<> placed = &level.spawn("block_jump_on", WideGap::lip + Vec2{96, 0});
    for (int cycle = 0; cycle < 5; ++cycle) {
        ASSERT_GT(level.run_until([&] { return level.is_out(); }), 0);
        level.run(40);
        const int laid = level.count("block_jump_on_bridge");
        EXPECT_GT(laid, 5) << cycle;
        // Stops when half of the pieces are gone, or when the tongue is, whichever is first. If
        // they all went at the end, the tongue would be gone too and the next check would fail.
        // With 11 laid, the stop comes at 5.
        level.run_until([&] { return 2 * level.count("block_jump_on_bridge") <= laid || !level.is_out(); });
        EXPECT_TRUE(level.is_out()) << cycle << ": half the bridge is taken up on the way back";
        ASSERT_GT(level.run_until([&] { return !level.is_out(); }), 0);
        EXPECT_EQ(level.count("block_jump_on_bridge"), 0) << cycle;
        EXPECT_TRUE(placed) << cycle;
    }
}

TEST(Tongues, AHeroWhoFallsFromTheBridgeIsRevivedOnFirmGround) {
    WideGap level;
    level.run_until([&] { return level.is_out(); });
    level.run(30);
    // 40 frames at 1.2 take him 48 units, from 8 before the lip to 40 beyond it, so he stands on
    // bridge pieces alone when they are taken up.
    level.run(40, "D");
    ASSERT_NEAR(level.hero->y, WideGap::lip.y, 0.5);
    ASSERT_GT(level.hero->x, WideGap::lip.x + 32);

    ASSERT_GT(level.run_until([&] { return level.count("watter_blast") > 0; }, 400), 0);
    EXPECT_EQ(level.hearts(), 2);
    // Long enough for him to be revived and for the tongue to go out and in again: had he been
    // revived on the bridge, he would lose a second heart.
    level.run(400);
    EXPECT_EQ(level.hearts(), 2);
    EXPECT_NEAR(level.hero->y, WideGap::lip.y, 0.5);
    EXPECT_LE(level.hero->x, WideGap::lip.x);
}

TEST(PopUpPlatforms, OneOfTheTwoIsAlwaysThere) {
    Level level({100, 100});
    level.add_ground({90, 100, 32, 16});
    level.spawn("trap_block_popA", {200, 200});
    level.spawn("trap_block_popB", {264, 200});
    std::array<int, 2> frames_there{};
    for (int frame = 0; frame < 1220; ++frame) {
        level.run();
        const bool a = is_solid_at(level, {230, 202});
        const bool b = is_solid_at(level, {294, 202});
        ASSERT_TRUE(a || b) << frame;
        frames_there[0] += a;
        frames_there[1] += b;
    }
    // The two add up to 1240 in 1220 frames, so both are there together for about 20, which is
    // what covers the handovers.
    EXPECT_NEAR(frames_there[0], 620, 10);
    EXPECT_NEAR(frames_there[1], 620, 10);
}

TEST(PopUpPlatforms, AreNoPlaceToBeRevivedOn) {
    Level level({180, 199.8});
    level.add_ground({168, 200, 32, 16});
    level.spawn("trap_block_popA", {200, 200});
    level.run(35, "D");
    ASSERT_GT(level.hero->x, 215);
    ASSERT_NEAR(level.hero->y, 200, 0.5);
    // The ground ends at 200 and the platform begins there, so the recorded point has to be the
    // last one on the ground, although he now stands beyond 215.
    EXPECT_LE(level.hero->respawn_point().x, 200);
}

}  // namespace
}  // namespace driftpop
