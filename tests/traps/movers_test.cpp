// Saws and waypoint blocks.

#include <gtest/gtest.h>

#include "baked/traps.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

// Each count is the target speed divided by 0.025, so the table holds only if all four kinds gain
// 0.025 a frame whatever their target: 1.2 / 0.025 = 48 and 2 / 0.025 = 80. Up and left are
// negative.
TEST(Saws, TheSpeedSettlesExactlyOnTheFirstTarget) {
    const struct {
        std::string_view kind;
        Vec2 velocity;
        int frames;
    } cases[] = {{"trap_saw_go_up", {0, -1}, 40},
                 {"trap_saw_go_left_pair", {-1.2, 0}, 48},
                 {"trap_saw_go_down_room_6", {0, 1.25}, 50},
                 {"trap_saw_go_up_room6", {0, -2}, 80}};
    for (const auto& [kind, velocity, frames] : cases) {
        Sandbox box;
        box.start();
        const Instance& saw = box.spawn(kind, {500, 300});
        // The init-capture copies the structured binding under a name of its own, since not every
        // compiler lets a lambda capture a binding directly.
        const auto settled = [&, target = velocity] {
            return distance(saw.body().velocity(), target) < 1e-6;
        };
        EXPECT_EQ(box.run_until(settled), frames) << kind;
        // A ramp that ran on past its target would be 20 * 0.025 = 0.5 off after these frames.
        box.run(20);
        EXPECT_TRUE(settled()) << kind;
    }
}

TEST(Saws, ASawOvershootsItsMarkerAndIgnoresOneBehindIt) {
    Sandbox box;
    box.start();
    const Instance& saw = box.spawn("trap_saw_go_down", {100, 100});
    box.spawn("block_stop_trap", {92, 76});
    box.spawn("block_stop_trap", {92, 200});
    box.run_until([&] { return saw.box().bottom > 199.4; });
    const double contact = saw.y;
    box.run(40);
    // Braking from 1 to 0 takes 40 frames, at speeds 0.975, 0.95 and so on down to 0, which add up
    // to 0.025 * (39 + 38 + ... + 1) = 0.025 * 780 = 19.5. Forty more frames bring the saw to full
    // speed the other way.
    EXPECT_NEAR(saw.y - contact, 19.5, 1e-6);
    EXPECT_NEAR(saw.body().velocity().y, 0, 1e-6);
    box.run(40);
    EXPECT_NEAR(saw.body().velocity().y, -1, 1e-6);
}

TEST(Saws, EvenTheFastOnesTurnOnlyAtTheEndsOfTheirTrack) {
    for (const std::string_view kind :
         {"trap_saw_go_up", "trap_saw_go_down_room_6", "trap_saw_go_up_room6"}) {
        Sandbox box;
        box.start();
        const Instance& saw = box.spawn(kind, {100, 250});
        box.spawn("block_stop_trap", {92, 144});
        box.spawn("block_stop_trap", {92, 336});
        int heading = 0;
        for (int frame = 0; frame < 5000; ++frame) {
            box.run();
            const int now = sign(saw.body().velocity().y);
            // The speed passes through zero in a turn, so a zero is skipped and the old heading
            // kept until the saw really moves the other way.
            if (now == 0 || now == heading) continue;
            if (heading != 0) {
                // Here `heading` is still the old one: a saw that was going down must have turned
                // between y = 334 and 378, one going up between 118 and 162. A turn in mid-track,
                // near 250, fails.
                ASSERT_NEAR(saw.y, heading > 0 ? 356 : 140, 22) << kind << ", frame " << frame;
            }
            heading = now;
        }
    }
}

TEST(Saws, SlavesMirrorTheirOwnMasterAndThePairSlaveCopiesIt) {
    const struct {
        std::string_view master, slave;
        double sign;
    } cases[] = {{"trap_saw_go_left", "trap_saw_go_right", -1},
                 {"trap_saw_go_up_master2", "trap_saw_go_down_slave2", -1},
                 {"trap_saw_go_left_pair", "trap_saw_go_left_pair_slave", +1}};
    for (const auto& [master_kind, slave_kind, sign] : cases) {
        Sandbox box;
        box.start();
        // The slave is spawned before its master, so the link must not depend on the master being
        // there first.
        const Instance& slave = box.spawn(slave_kind, {600, 300});
        const Instance& stranger = box.spawn("trap_saw_go_right2", {800, 300});
        const Instance& master = box.spawn(master_kind, {200, 300});
        box.spawn("block_stop_trap", {130, 292});
        box.spawn("block_stop_trap", {192, 230});
        box.run(200);
        // The master moves along one axis, so the sum is its speed on either. It set off with a
        // negative speed; a positive one shows that it has met its marker and turned within the
        // 200 frames.
        EXPECT_GT(master.body().velocity().x + master.body().velocity().y, 0.99) << master_kind;
        // Displacements are compared, not places: with the master 30 to the right of its start, a
        // mirroring slave must be at 570 and a copying one at 630.
        EXPECT_LT(distance(slave.position() - Vec2{600, 300}, (master.position() - Vec2{200, 300}) * sign),
                  1e-6);
        EXPECT_EQ(stranger.x, 800);
    }
}

TEST(WaypointBlocks, EachLegStartsOnTimeAndLandsOnItsPoint) {
    const struct {
        std::string_view kind;
        Vec2 from, to;
        // Frames before the first move, then from that move to the arrival, then from one
        // departure to the next.
        int first_wait, moves, lap;
    } cases[] = {{"trap_big_block1_room17_y2", {592, 768}, {592, 800}, 120, 17, 160},
                 {"trap_big_block1_room12_y1", {896, 208}, {896, 144}, 120, 24, 200},
                 {"trap_big_block1_room9_x111", {1168, 352}, {1168, 432}, 80, 28, 400},
                 {"trap_big_block1_room11_x31", {1648, 448}, {1648, 352}, 120, 30, 200},
                 {"trap_big_block1_room12_x", {800, 288}, {992, 288}, 120, 43, 240}};
    for (const auto& leg : cases) {
        SCOPED_TRACE(leg.kind);
        Sandbox box;
        box.start();
        const Instance& block = box.spawn(leg.kind, leg.from);
        const auto has_left = [&] { return block.position() != leg.from; };
        EXPECT_EQ(box.run_until(has_left), leg.first_wait);
        EXPECT_EQ(box.run_until([&] { return block.position() == leg.to; }), leg.moves);
        // Stops one frame short of the next departure: for the first leg 17 + 142 + 1 = 160.
        box.run(leg.lap - leg.moves - 1);
        EXPECT_EQ(box.run_until(has_left), 1);
    }
}

TEST(Hazards, EachHurtsOnTouchButNotFromBeside) {
    const struct {
        std::string_view kind;
        Vec2 touching, missing;  ///< its position from the hero's
    } cases[] = {{"trap_saw_stay", {12, -7}, {21, -7}},
                 {"trap_saw_go_right", {17, -7}, {18, -28}},  // the corner of its box is not the blade
                 {"trap_fall_hold_A", {-16, -44}, {-16, -48}},
                 {"trap_spine_fall", {0, -20}, {4, -20}},
                 {"trap_death_move", {-16, -2}, {-16, 2}},
                 {"trap_death_still", {-16, -2}, {-16, 2}}};
    for (const auto& [kind, touching, missing] : cases) {
        for (const Vec2 offset : {touching, missing}) {
            Level level;
            level.spawn(kind, level.hero->position() + offset);
            level.run(4);
            // The two offsets of a kind lie only a few units apart, so this pins the edge of what
            // hurts. The count below checks that the hazard outlives the touch.
            EXPECT_EQ(level.hearts(), offset == touching ? 2 : 3) << kind;
            EXPECT_EQ(level.count(kind), 1) << kind;
        }
    }

    Level level({560, 400});
    level.spawn("trap_big_block1_room9_x", {544, 336});
    EXPECT_NEAR(level.run_until([&] { return level.hearts() == 2; }), 135, 2);
}

}  // namespace
}  // namespace driftpop
