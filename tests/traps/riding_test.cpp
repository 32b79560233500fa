// The real hero on every sort of platform.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "core/activation.hpp"
#include "support/level.hpp"
#include "traps/moving_blocks.hpp"

namespace driftpop {
namespace {

struct Piece {
    std::string_view kind;
    Vec2 at;
};

struct Ride {
    std::string_view name;
    Piece platform;
    int frames;         ///< for which it bears him
    double travel;      ///< units that it must carry him from where he got on
    double give = 0.5;  ///< units by which his feet may leave its top
    std::vector<Piece> others = {};
    bool one_way = true;
};

constexpr std::string_view marker = "block_stop_trap";
// Each ride's platform is spawned here, and the tracks and shafts below are laid out around this
// point, so moving it means moving their markers too.
constexpr Vec2 berth{400, 200};

// Lays two rows of markers, one for the platform at the berth and one a hundred units higher for
// its partner. Each row is 8 above its block's y, so master and slave both find ends to their
// track, whichever of them the hero rides.
std::vector<Piece> track(std::string_view partner = {}) {
    std::vector<Piece> pieces{
        {marker, {304, 192}}, {marker, {528, 192}}, {marker, {304, 92}}, {marker, {528, 92}}};
    if (!partner.empty()) pieces.push_back({partner, {400, 100}});
    return pieces;
}

const std::vector<Piece> shaft{{marker, {400, 100}}, {marker, {400, 284}}};
// The lift at the berth has no markers near it here. Its turns have to come from the master at x =
// 600, which has a shaft of its own.
const std::vector<Piece> driven_shaft{
    {"trap_block_go_up", {600, 200}}, {marker, {600, 100}}, {marker, {600, 284}}};

// The two shafts are copied into this table while the file's globals are initialized in order, so
// they must stay defined above it. The first nine entries must stay the ones that run between
// markers, because the dock test takes them by count. Fields are positional: a ride that sets
// `one_way` has to spell out `give` and `others` as well. Names become test names, so they must be
// unique and hold nothing but letters, digits and underscores.
const Ride rides[] = {
    {"shuttle_right", {"trap_block_go_right", berth}, 1500, 80, 0.5, track()},
    {"shuttle_left", {"trap_block_go_left", berth}, 1500, 80, 0.5, track()},
    {"master", {"trap_block_go_rightA", berth}, 1500, 80, 0.5, track("trap_block_go_leftA")},
    {"slave", {"trap_block_go_leftA", berth}, 1500, 80, 0.5, track("trap_block_go_rightA")},
    {"second_slave", {"trap_block_go_leftA1", berth}, 1500, 80, 0.5, track("trap_block_go_rightA1")},
    {"pair_master", {"trap_block_go_right1_pair", berth}, 1500, 80, 0.5, track("trap_block_go_right_pair")},
    {"pair_slave", {"trap_block_go_right_pair", berth}, 1500, 80, 0.5, track("trap_block_go_right1_pair")},
    {"lift", {"trap_block_go_up", berth}, 1500, 80, 0.5, shaft},
    {"slave_lift", {"trap_block_go_down", berth}, 1500, 80, 0.5, driven_shaft},
    {"bobbing_float", {"trap_float1", berth}, 400, 1},
    {"sinking_platform", {"trap_block_down", berth}, 300, 140, 1.5},
    {"fish", {"trap_fish", berth}, 600, 400, 0.5, {}, false},
    {"sinking_block", {"blockx6", berth}, 450, 85, 0.5, {}, false},
    {"pop_up", {"trap_block_popA", berth}, 110, 0},
    {"tongue_piece", {"block_jump_on_toung", berth}, 100, 0},
    {"crumbling_brick", {"object120121_time100", berth}, 110, 0, 0.5, {}, false},
    {"crumbling_rock", {"falling_rock12", berth}, 90, 0, 0.5, {}, false},
    {"knock_switch", {"trap_knockA", berth}, 100, 0, 0.5, {}, false},
};

/// A level in which the hero has just landed on the ride's platform.
struct Boarded : Level {
    // The hero is first placed roughly, because the top of the platform is known only once it is
    // spawned, and that needs the finished `Level` base. After the other pieces are in, he is set
    // 0.2 above the real top, and six frames let him settle.
    explicit Boarded(const Ride& ride)
        : Level(berth + Vec2{8, -1}), platform(spawn(ride.platform.kind, berth)) {
        for (const Piece& piece : ride.others) spawn(piece.kind, piece.at);
        hero->move_to({hero->x, platform.box().top - 0.2});
        run(6);
    }

    Instance& platform;
};

// Every TEST_P on this fixture runs once for each entry of `rides`: five tests over 18 rides make
// 90.
class Riding : public testing::TestWithParam<Ride> {};

TEST_P(Riding, HeStaysPutOnIt) {
    const Ride& ride = GetParam();
    Boarded level(ride);
    const Hero& hero = *level.hero;
    const Vec2 boarded_at = hero.position();
    // Where he stands relative to the platform. Comparing this instead of his x makes the check
    // independent of how far the platform has gone.
    const double seat = hero.x - level.platform.x;
    double travel = 0;
    for (int frame = 0; frame < ride.frames; ++frame) {
        level.run();
        ASSERT_NEAR(hero.y, level.platform.box().top, ride.give) << frame;
        ASSERT_NEAR(hero.x - level.platform.x, seat, 2.5) << frame;
        // The idle picture is demanded in every frame, so even a single frame in which he counts
        // as falling fails, though his feet may still be within `give` of the top.
        ASSERT_EQ(hero.picture, level.globals.char_spr_idle) << frame;
        ASSERT_TRUE(level.shown(*level.platform.picture)) << frame;
        // The farthest distance counts, not the last one, since a shuttle may be back near its
        // start when the frames run out.
        travel = std::max(travel, distance(boarded_at, hero.position()));
    }
    EXPECT_GE(travel, ride.travel);
}

/// Each of them moves or goes away: a hero revived where he stood on it could fall a second time.
TEST_P(Riding, HeRecordsNoRespawnPointOnIt) {
    Boarded level(GetParam());
    const Vec2 arrived = level.hero->respawn_point();
    // The cap keeps long rides short, while a platform that goes away keeps its own smaller
    // number: 90 frames for the crumbling rock, so that it is still under him.
    level.run(std::min(GetParam().frames, 200));
    EXPECT_EQ(level.hero->respawn_point(), arrived);
}

TEST_P(Riding, HeCanJumpOffAtAnyMoment) {
    const Ride& ride = GetParam();
    // Each wait gets a fresh level, so one jump cannot disturb the next. A ride of 1500 frames is
    // tried at 0, 37 and so on up to 481, the crumbling rock at 0, 37 and 74.
    for (int wait = 0; wait < std::min(ride.frames, 500); wait += 37) {
        Boarded level(ride);
        level.run(wait);
        const double take_off = level.hero->y;
        level.run(27, "K");
        // The rise is measured from where he took off, and y grows downwards. It must be about
        // 50.5 on every ride, so the speed of a rising or sinking platform may not add to his jump
        // or take from it.
        EXPECT_NEAR(take_off - level.hero->y, 50.5, 1.5) << wait;
    }
}

TEST_P(Riding, HeWalksAtHisOwnPaceOnIt) {
    Boarded level(GetParam());
    level.run(45);
    const double seat = level.hero->x - level.platform.x;
    level.run(5, "D");
    // Five frames at 1.2 units each are 6, counted relative to the platform, so its own travel
    // drops out.
    EXPECT_NEAR(level.hero->x - level.platform.x - seat, 6, 0.3);
}

TEST_P(Riding, HeJumpsUpThroughItOnlyIfItIsOneWay) {
    Boarded level(GetParam());
    Hero& hero = *level.hero;
    // Puts his feet 17 below the underside, clear of the platform, before he is sent upwards.
    hero.move_to({hero.x + 2, level.platform.box().bottom + 17});
    level.run();
    hero.body().set_velocity({0, -3.5});
    // Height alone is not enough: in flight he passes the level of the top as well. The idle
    // picture tells standing from passing.
    const auto stands_on_it = [&] {
        return std::abs(hero.y - level.platform.box().top) < 1.5 &&
               hero.picture == level.globals.char_spr_idle;
    };
    level.run(20);
    for (int frame = 0; frame < 50 && !stands_on_it(); ++frame) {
        hero.x = level.platform.box().middle().x;  // in case it moves sideways
        level.run();
    }
    EXPECT_EQ(stands_on_it(), GetParam().one_way);
}

INSTANTIATE_TEST_SUITE_P(Platforms, Riding, testing::ValuesIn(rides),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Floats, ARiderIsLiftedTossedAndBroughtDownAgain) {
    for (const std::string_view kind : {"trap_float", "trap_float_up"}) {
        Level level(berth + Vec2{16, 6});
        level.spawn(kind, berth);
        level.spawn(marker, {400, 80});
        const Hero& hero = *level.hero;
        // The two kinds set off at different times, so the speed is sampled 5 frames after each
        // one's own start: frame 205 or 105.
        const int rise = kind == "trap_float" ? 200 : 100;
        level.run(rise + 5);
        EXPECT_NEAR(hero.body().velocity().y, -4, 0.01) << kind;
        // `run_until` gives the number of frames it ran, or -1 if the condition was not met in
        // time, so a result above 0 means that the toss did come. Upward speeds are negative:
        // above -3 means that he has been slowed from the float's -4.
        ASSERT_GT(level.run_until([&] { return hero.body().velocity().y > -3; }, 40), 0);
        EXPECT_NEAR(hero.body().velocity().y, -1.4, 0.15) << kind;
        level.run(60);
        EXPECT_NEAR(hero.y, 97, 5) << kind;

        level.run(220);
        // By now the first kind has come down again and has him at 208, while the second is still
        // up at 97.
        EXPECT_NEAR(hero.y, kind == "trap_float" ? 208 : 97, 5) << kind;
        EXPECT_NEAR(hero.x, 416, 0.1);
    }
}

TEST(Floats, WheneverHeJumpsHeLandsOnItAgain) {
    // The waits from 140 to 457 cover the float's rest, its rise, its stay at the top and its way
    // down.
    for (int wait = 140; wait < 460; wait += 3) {
        Level level(berth + Vec2{16, 6});
        level.spawn("trap_float", berth);
        level.spawn(marker, {400, 80});
        level.run(wait);
        level.tap("K");
        // The run shortens as the wait grows, so every level is judged at the same moment, 560
        // frames plus the tap, when the float is down.
        level.run(560 - wait);
        EXPECT_NEAR(level.hero->y, 208, 2) << wait;
    }
}

TEST(MovingBlocks, ALiftNeverVanishesWhileHePassesIt) {
    Level level;
    level.spawn("trap_block_go_up", {220, 376});
    level.spawn(marker, {220, 330});
    level.spawn(marker, {220, 390});
    const Picture& picture = *level.first("trap_block_go_up")->picture;
    for (int frame = 0; frame < 600; ++frame) {
        // He jumps every 60 frames, ten times in all, so the lift meets him both standing and in
        // the air.
        level.run(1, frame % 60 == 0 ? "K" : "");
        ASSERT_TRUE(level.shown(picture)) << frame;
    }
}

TEST(MovingBlocks, TheirDocksAreWhereTheyComeToRest) {
    constexpr int blocks = 9;  // the first rides: the ones that run between markers
    for (const Ride& ride : std::span(rides).first(blocks)) {
        Level level({100, Level::floor});
        Instance& block = level.spawn(ride.platform.kind, ride.platform.at);
        for (const Piece& piece : ride.others) level.spawn(piece.kind, piece.at);
        // The docks are asked for before the block has moved but after its markers and partner are
        // in place. The frames that follow then check this forecast against the real motion.
        const std::vector<Dock> docks = docks_of(block);
        ASSERT_EQ(docks.size(), 2) << ride.name;
        Box farthest = block.box();  // its leftmost or top edge, and its rightmost or lowest
        for (int frame = 0; frame < ride.frames; ++frame) {
            level.run();
            const Box now = block.box();
            // Grows a box around everywhere the block has been, so the turning points need not be
            // caught in the very frame of the turn.
            farthest = {std::min(farthest.left, now.left), std::min(farthest.top, now.top),
                        std::max(farthest.right, now.right), std::max(farthest.bottom, now.bottom)};
        }
        for (const Dock& dock : docks) {
            const bool back = dock.heading < 0;
            // The edge that leads in the dock's heading is the one compared: the top for a lift
            // going up, the right for a shuttle going right.
            const double reached = dock.upright ? (back ? farthest.top : farthest.bottom)
                                                : (back ? farthest.left : farthest.right);
            const double docked = dock.upright ? (back ? dock.box.top : dock.box.bottom)
                                               : (back ? dock.box.left : dock.box.right);
            EXPECT_NEAR(docked, reached, 0.5) << ride.name << " heading " << dock.heading;
        }
    }
    EXPECT_TRUE(docks_of(*Level().hero).empty());
}

TEST(MovingBlocks, APauseDoesNotPartAFarBlockFromItsBase) {
    Level level;
    const Instance& block = level.spawn("trap_block_go_right", {1200, 200});
    level.run(45);
    level.first("never_deactive")->remove();
    // A zone 600 wide replaces the level's own, so the block, out beyond x = 1200, falls asleep.
    level.spawn("never_deactive", {0, 0}, Vec2{600, 512});
    level.run_until([&] { return !block.is_awake(); });

    level.add_ground({190, 150, 32, 16});
    level.hero->move_to({200, 149});
    // The freeze and thaw come while the block is already asleep. They may not leave it and its
    // base in different states, or the two would drift apart once the wide zone wakes everything
    // again.
    freeze_level(*level.hero);
    thaw_level(level.room());
    level.spawn("never_deactive", {0, 0}, Vec2{2048, 512});
    level.run(60);
    EXPECT_NEAR(level.first("trap_block_base")->x, block.x, 0.5);
}

TEST(MovingBlocks, AWallScrapesHimOffRatherThanSwallowingHim) {
    for (const std::string_view kind : {"trap_block_go_right", "trap_fish"}) {
        Level level(berth + Vec2{24, -0.2});
        level.spawn(kind, berth);
        // The wall hangs over the track: its lower edge is at 150 + 44 = 194, so a platform at 200
        // passes beneath it while a hero standing on top does not.
        level.add_ground({480, 150, 16, 44});
        level.run(400);
        EXPECT_LT(level.hero->x, 476) << kind;
        EXPECT_NEAR(level.hero->y, Level::floor, 0.5) << kind;
    }
}

/// He has no friction of his own, and the ground that carries him is the ground under any part of his
/// feet: a ferry whose end brushed them as it docked slid him on over the bank for good, and one that he
/// rode in took him back with it, standing on the bank with his toes on its end.
TEST(MovingBlocks, WhereAFerryDocksAgainstHisFeetHeStaysOnTheBank) {
    // A ditch whose ferry docks flush with either bank, as the markers' offsets make it.
    constexpr std::string_view ditch = R"(
[legend]
"[" = { kind = "block_stop_trap", offset = [-12, 0] }
"]" = { kind = "block_stop_trap", offset = [12, 0] }
L = "trap_block_go_left"
[[sketch]]
at = [41, 25]
rows = '''
.[.....L..]
...........
...........
'''
)";
    // The sketch begins in column 41, and L is at index 7 of its row, so the ferry starts in
    // column 41 + 7 = 48. In units of 16 that gives 656 for the bank's end and 768 for the ferry.
    constexpr double bank_end = 41 * 16;
    constexpr double ferry_start = 48 * 16;  // it heads for the bank first
    const struct {
        std::string_view where;
        Vec2 at;
        bool rides_in = false;  ///< else he stands there from the start
    } starts[] = {
        {"standing at the bank's edge", {bank_end - 4.75, Level::floor - 0.15}},  // a quarter unit past it
        {"riding in on the ferry's front end", {ferry_start + 3, Level::floor - 0.2}, true},
    };
    for (const auto& start : starts) {
        Level level(start.at, ditch);
        const Instance& ferry = *level.first("trap_block_go_left");
        level.run(5);
        if (start.rides_in) {
            // Waits for the front edge to come flush with the bank. He then stands near 656 + 3 =
            // 659 with feet reaching 5 to either side, so from 654 to 664, on the bank and the
            // ferry at once.
            ASSERT_GT(level.run_until([&] { return ferry.box().left < bank_end + 0.01; }, 300), 0);
            level.run(5);
        }
        const double stood = level.hero->x;
        EXPECT_LT(stood, bank_end + 4) << start.where << ": his feet are on the bank";
        // Kept so that the test cannot pass merely because the ferry stayed away: it must have
        // touched the bank during the 900 frames.
        double nearest = ferry.box().left;  // the ferry's way to the bank while he stands there
        for (int frame = 0; frame < 900; ++frame) {
            level.run();
            nearest = std::min(nearest, ferry.box().left);
            ASSERT_NEAR(level.hero->x, stood, 0.05) << start.where << ", frame " << frame;
        }
        EXPECT_LT(nearest, bank_end + 0.01) << start.where << ": the ferry never docked";
        EXPECT_NEAR(level.hero->y, Level::floor, 0.5) << start.where;
    }
}

TEST(SinkingPlatform, ItClimbsBackToItsRestAndSinksAgainUnderAHeroWhoLandsOnIt) {
    Level level(berth + Vec2{16, -0.2});
    level.spawn("trap_block_down_delete", {408, 120});
    const Instance& platform = level.spawn("trap_block_down", berth);
    // The piece goes as soon as the platform above which it lay is spawned, before any frame has
    // run.
    EXPECT_EQ(level.count("trap_block_down_delete"), 0);
    level.run(160);
    level.tap("K");
    level.run(60);
    EXPECT_EQ(platform.body().velocity().y, 0.5);

    level.hero->move_to({100, Level::floor - 1});
    level.run(20);
    EXPECT_EQ(platform.body().velocity().y, -1);
    // About 220 frames of sinking at 0.5 come to some 110 units, which these 120 frames of
    // climbing at 1 make up. The exact comparison below demands that it stops at its rest and does
    // not step past it.
    level.run(100);
    EXPECT_EQ(platform.y, berth.y);
}

TEST(FishPlatform, ItBobsUntilBoardedThenSwimsOnAloneUpToAWall) {
    Level level;
    const Instance& fish = level.spawn("trap_fish", berth);
    level.add_ground({560, 190, 16, 32});
    level.run(81);
    EXPECT_NEAR(fish.y, 204.05, 0.06);
    level.run(81);
    EXPECT_NEAR(fish.y, 200, 0.11);
    EXPECT_EQ(fish.x, berth.x);

    level.hero->move_to(berth + Vec2{20, -2});
    level.run(20);
    // He is taken off after 20 frames aboard, and the fish must swim on without him.
    level.hero->move_to({100, Level::floor - 1});
    level.run(20);
    EXPECT_NEAR(fish.body().velocity().x, 0.7, 0.001);
    // At 0.7 a frame this allows 210 units, more than the way left to the wall at 560, so the last
    // check sees where the fish stops, not where it happens to be.
    level.run(300);
    EXPECT_NEAR(fish.box().right, 555, 1);
}

}  // namespace
}  // namespace driftpop
