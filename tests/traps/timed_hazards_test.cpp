// Crushers, swords, pop-up rows, chained balls and lasers: what keeps a rhythm in one place.

#include <gtest/gtest.h>

#include "baked/sounds.hpp"
#include "hero/hazard.hpp"
#include "support/level.hpp"
#include "traps/timeline.hpp"

namespace driftpop {
namespace {

struct Placed {
    const char* kind;
    int x;
    Frames expected;
};

// The fixture is itself the sandbox, so tests call `run`, `spawn` and `heard` directly. It starts
// no room of its own: a test must call `place` or `start` before anything else. Each call to
// `place` starts a new room, which lets one test check several rows in turn.
struct TimedHazards : testing::Test, Sandbox {
    static constexpr int row_y = 64;

    /// Starts a room that holds these, in this order, and gives their instances.
    std::vector<Instance*> place(const std::vector<Placed>& row) {
        std::string text = "size = [1024, 512]\n";
        for (const Placed& each : row) {
            text += "[[place]]\nkind = '" + std::string(each.kind) + "'\nat = [" + std::to_string(each.x) +
                    ", " + std::to_string(row_y) + "]\n";
        }
        start(text);
        // Callers match these by index to the row, so every placed trap has to be awake at the
        // start.
        return room().awake_instances();
    }

    /// Checks in which frames each trap of a row begins to do something.
    void expect_onsets(int last, bool (*doing)(const Instance&), const std::vector<Placed>& row) {
        std::vector<std::function<bool()>> conditions;
        // The lambda copies the pointer, so the trap has to outlive the run that follows.
        for (const Instance* trap : place(row)) conditions.push_back([=] { return doing(*trap); });
        // Gives one list of frames for each condition, with the frames in which it turns true. One
        // that already holds in frame 1 counts as beginning there.
        const auto found = onsets(*this, last, conditions);
        for (std::size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(found.at(i), row[i].expected) << row[i].kind << " at " << row[i].x;
    }

    /// A condition for `onsets`: a dropped ball is on the chain at this x.
    std::function<bool()> is_dropped(double x) {
        return [this, x] { return room().meets(kind("trap_ball_drop"), upright(x, 0, 512)); };
    }
};

bool moves(const Instance& trap) {
    return trap.image_speed != 0;
}
// The cast is unchecked, so this may be given nothing but hazards.
bool hurts(const Instance& trap) {
    return static_cast<const Hazard&>(trap).hurts();
}
// A sword rises as its y shrinks: above y = 84 it counts as out.
bool is_out(const Instance& sword) {
    return sword.y < TimedHazards::row_y + 20;
}

TEST_F(TimedHazards, CrushersStrikeByTurnsWithTheirNeighbours) {
    // One turn is 83 frames, so the crushers strike in frames 1 and 167 and their delayed
    // neighbour in 84 and 250.
    constexpr int turn = 53 + 30;
    expect_onsets(260, moves,
                  {{"trap_crusher", 32, {1, 1 + 2 * turn}},
                   {"trap_crusher_delay", 64, {1 + turn, 1 + 3 * turn}},
                   {"trap_crusher", 96, {1, 1 + 2 * turn}},
                   {"trap_crusher", 192, {1}},  // these two stand too far apart
                   {"trap_crusher_delay", 240, {}}});
    // Seven strikes fall in four different frames, 1, 84, 167 and 250, and those that share a
    // frame are heard once.
    EXPECT_EQ(heard(snd::s_crush_drop), 4);
}

TEST_F(TimedHazards, SwordsRiseByTurnsOrInAWave) {
    expect_onsets(420, is_out, {{"trap_sword", 32, {1, 200, 400}}, {"trap_sword_pair", 48, {100, 300}}});
    // Without its partner the sword comes out once and then stays as it is, since nothing hands
    // the turn back.
    expect_onsets(420, is_out, {{"trap_sword", 32, {1}}});

    const char* row = "trap_sword_line_right_to_left";
    // The order follows x, not the order of placing: 32, 48 and 64 rise 15 frames apart, and the
    // whole wave repeats after 80. The sword at 96 is not next to the others and starts a wave of
    // its own.
    expect_onsets(200, is_out,
                  {{row, 48, {75, 155}}, {row, 32, {60, 140}}, {row, 64, {90, 170}}, {row, 96, {60, 140}}});
}

TEST_F(TimedHazards, PopUpsRunAWaveThereAndBackOrTakeTurns) {
    const char* wave = "trap_srow_line";
    // The wave goes out in frames 1, 10 and 20, comes back through 110 and 120, and sets out again
    // through 210 and 220. The one at 128 has no neighbour to pass it on to and pops up once.
    expect_onsets(
        230, hurts,
        {{wave, 32, {1, 120}}, {wave, 48, {10, 110, 210}}, {wave, 64, {20, 220}}, {wave, 128, {1}}});

    constexpr int turn = 9 + 30 + 9 + 40;
    expect_onsets(
        200, hurts,
        {{"trap_srow_line_pairA", 32, {1, 1 + 2 * turn}}, {"trap_srow_line_pairB", 48, {1 + turn}}});
}

TEST_F(TimedHazards, ALoneBallDropsClimbsToItsMarkerAndDropsAgain) {
    start();
    add_ground({0, 160, 512, 32});
    spawn("trap_ball_delete", {100, 32});
    spawn("trap_ball_up", {100, 80});
    // The marker is used up when the ball is spawned, but the height it gave is kept: the ball
    // later climbs to 52, above the 80 where it began.
    EXPECT_EQ(count("trap_ball_delete"), 0);

    EXPECT_EQ(run_until(is_dropped(100)), 100);
    // Ends with the ball at the bottom, just before its climb. Dropping and climbing balls are
    // different kinds, so the ball is looked up anew at each step.
    run(99);
    EXPECT_NEAR(first("trap_ball_drop")->y, 160 - 18, 0.2);
    EXPECT_EQ(heard(snd::s_trap_drop), 1);
    EXPECT_NEAR(run_until([&] { return count("trap_ball_up") == 1; }), 142 - 52, 1);  // a unit a frame
    EXPECT_NEAR(first("trap_ball_up")->y, 52, 0.001);
    // The first wait was 100 frames; after a climb it is 50.
    EXPECT_EQ(run_until(is_dropped(100)), 50);
}

TEST_F(TimedHazards, BallsWakeTheirRestingNeighbours) {
    place({{"trap_ball_up", 100}, {"trap_ball_up1", 132}, {"trap_ball_up1", 200}});
    // The ground has to come after `place`, which starts a new room.
    add_ground({0, 160, 512, 32});
    // A turn is 178 frames, so the first ball drops in frames 100 and 456 and its neighbour in
    // 278. The ball at 200 is too far away to be woken.
    constexpr int turn = 100 + 77 + 1;  // dropped, climbing, and the neighbour's start
    const auto drops = onsets(*this, 500, {is_dropped(100), is_dropped(132), is_dropped(200)});
    EXPECT_EQ(drops, (std::vector<Frames>{{100, 100 + 2 * turn}, {100 + turn}, {}}));
}

TEST_F(TimedHazards, LasersChargeFireAndRest) {
    const auto parts = place({{"trap_baseA", 32}, {"trap_base_sound", 32}, {"trap_light_A1", 900}});
    const Instance& beam = *parts[2];
    const auto found =
        onsets(*this, 500,
               {[&] { return hurts(beam); }, [&] { return !hurts(beam); }, [&] { return !beam.visible; },
                sounds(*this, snd::s_obj_laser1), sounds(*this, snd::s_obj_laser)});
    // The beam hurts for 100 frames, from 350 to 450, and stays visible for 12 more.
    EXPECT_EQ(found[0], Frames{350});
    EXPECT_EQ(found[1], (Frames{1, 450}));
    EXPECT_EQ(found[2], (Frames{1, 462}));
    EXPECT_EQ(found[3], Frames{351});
    ASSERT_EQ(found[4].size(), 21);
    EXPECT_EQ(found[4][1], 215);
    EXPECT_EQ(found[4].back(), 346);

    // Moves the view past the parts at x = 32. The beam fires again in frame 720, but the charging
    // sounds stay at the 21 already heard.
    room().view.x = 400;
    run_until([&] { return hurts(beam); });
    EXPECT_EQ(room().frame(), 720);
    EXPECT_EQ(heard(snd::s_obj_laser), 21);  // out of view
}

TEST(HazardsAndHero, EachHurtsHimWhenItStrikesAndNotBefore) {
    const struct {
        const char* kind;
        Vec2 at;  ///< from his feet
        const char* partner;
        // The heart goes a little after the onset, when the moving part reaches him: the paired
        // sword comes out in frame 100 and hurts in 103. The delayed crusher has no neighbour
        // here, so `run_until` gives its -1.
        int frame;  ///< in which he loses a heart; -1 for never
    } cases[] = {
        {"trap_canon", {-100, -16}, nullptr, 165},
        {"trap_canon_up18", {-8, -100}, nullptr, 163},
        {"trap_crusher", {-16, -64}, nullptr, 14},
        {"trap_crusher_delay", {-16, -64}, nullptr, -1},
        {"trap_swing231", {0, -48}, nullptr, 164},
        {"trap_sword_pair", {-8, -16}, "trap_sword", 103},
        {"trap_sword_line_right_to_left", {-8, -16}, nullptr, 63},
        {"trap_ball_up", {0, -80}, nullptr, 127},
        {"trap_srow_line_pairB", {-8, -16}, "trap_srow_line_pairA", 91},
        {"trap_light_A", {-8, -16}, "trap_baseA", 351},
        {"trap_light_A1", {-8, -16}, "trap_baseA", 351},
        {"trap_saw_follow_path", {0, -8}, nullptr, 2},  // without their paths these stay where they are
        {"trap_saw_room23_make", {0, -8}, nullptr, 2},
        {"trap_fired_cir_make", {0, -8}, nullptr, 2},
    };
    for (const auto& each : cases) {
        Level level;
        level.spawn(each.kind, level.hero->position() + each.at);
        // A partner need not be near for these kinds: it stands far off at x = 600, where it
        // cannot be what hurts him.
        if (each.partner) level.spawn(each.partner, {600, Level::floor - cell});
        EXPECT_EQ(level.run_until([&] { return level.hearts() < 3; }), each.frame) << each.kind;
    }
}

}  // namespace
}  // namespace driftpop
