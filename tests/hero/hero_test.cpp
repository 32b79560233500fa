/*
 * Drives the hero with keys, touches and pad buttons through small levels and checks where he ends
 * up, how many hearts he has left and how many frames things take. A test usually builds a Level,
 * adds ground or hazards, runs some frames with keys held and then reads his state. Heights grow
 * downwards, so a smaller y is higher up. His running speed of 1.2 a frame lies behind many of the
 * expected positions.
 */
#include <gtest/gtest.h>

#include "baked/sounds.hpp"
#include "core/level_kinds.hpp"
#include "core/music.hpp"
#include "hero/enemy.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

constexpr double floor_y = Level::floor;
constexpr KindOf<Instance> raft{"raft",
                                {.parent = &kind::block, .box = Box{0, 0, 47, 7}, .body = carrying_body}};
constexpr KindDef dummy{.parent = &kind::obj_dog, .box = Box{-7, -14, 6, -1}};
constexpr KindOf<Enemy> soft_enemy{"soft", dummy};
// Differs from the soft enemy by one trait, so the two stomping cases compare nothing else.
constexpr KindOf<Enemy> spiked_enemy{"spiked", dummy.with(trait::always_harmful)};

/// How far a jump from where he stands lifts the hero.
double jump_height(Level& level) {
    const double start = level.hero->y;
    double top = start;
    level.run(1, "K");
    for (int frame = 0; frame < 40; ++frame) {
        level.run();
        top = std::min(top, level.hero->y);
    }
    return start - top;
}

}  // namespace

TEST(Hero, ArrivesAtTheStartMarkerToHisWorldsSong) {
    Sandbox box;
    // The S stands in column 21 of row 20. With cells of 16 that puts its middle at 21 * 16 + 8 =
    // 344 and the ground under it at 21 * 16 = 336.
    box.start("size = [1024, 512]\nlevel = true\n[[sketch]]\nat = [20, 20]\nrows = '''\n.S.\n###\n'''",
              "room_11");
    EXPECT_EQ(box.globals.music_title, song::sky);
    EXPECT_EQ(box.room().view.corner(), (Vec2{344 - 184, 336 - 96}));
    EXPECT_EQ(box.run_until([&] { return find_hero(box.room()); }), 78);
    box.run(60);
    EXPECT_NEAR(distance(find_hero(box.room())->position(), {344, 336}), 0, 0.3);
    EXPECT_EQ(box.globals.Ads_count, -59);
}

TEST(Hero, JumpsOntoA48LedgeButNotA64One) {
    Level open;
    open.run(5);
    // A rise of about 51 clears the ledge of 48 by some 3 and falls well short of the one of 64.
    EXPECT_NEAR(jump_height(open), 51, 2);

    for (const double height : {48, 64}) {
        Level level;
        level.add_ground({224, floor_y - height, 400, height});
        // Jump is let go for three frames out of six, so a new press is there soon after he lands,
        // wherever he is along the ledge.
        for (int attempt = 0; attempt < 40; ++attempt) {
            level.run(3, "D");
            level.run(3, "DK");
        }
        level.run(60);
        EXPECT_NEAR(level.hero->y, height == 48 ? floor_y - 48 : floor_y, 0.3);
    }
}

TEST(Hero, ClimbsHigherStepsOnABouble) {
    // For each step, the keys from the shot until he has landed on the bouble's far side.
    const auto climbs = [](double height, const std::function<void(Level&)>& shoot) {
        // Ten delays between the shot and the jump are tried, from 0 to 27 frames, and one that
        // works is enough. Each try gets its own level, so nothing is left over from a failed one.
        for (int wait = 0; wait < 30; wait += 3) {
            Level level;
            level.add_ground({256, floor_y - height, 400, height});
            level.run(5);
            shoot(level);
            level.run(wait);
            level.run(1, "K");
            level.run(32, "D");
            // Right is released until the bouble pops, and pressed again to carry him over the
            // edge.
            level.run_until([&] { return level.heard(snd::s_bouble_pop) > 0; }, 40);
            level.run(70, "D");
            if (level.hero->y < floor_y - height + 0.3) return true;
        }
        return false;
    };
    EXPECT_TRUE(climbs(64, [](Level& level) { level.run(21, "J"); }));
    EXPECT_TRUE(climbs(96, [](Level& level) {
        level.run(38, "K");
        level.run(21, "J");
    }));
}

TEST(Hero, RunsOverSeamsAndRestsAgainstAWallWithoutJitter) {
    Level level({20, 320});
    for (int column = 0; column < 20; ++column) level.add_ground({16.0 * column, 320, 16, 16});
    for (int row = 1; row < 6; ++row) level.add_ground({304, 320 - 16.0 * row, 16, 16});
    level.run(200, "D");
    // 200 frames at 1.2 make 240, which takes him over many tile seams but not yet to the wall at
    // 304.
    EXPECT_NEAR(level.hero->x, 20 + 240, 0.1);
    // Another 50 frames would carry him 60 further, past the wall, so from here on he is pressing
    // against it.
    level.run(50, "D");
    const Vec2 rest = level.hero->position();
    for (int frame = 0; frame < 60; ++frame) {
        level.run(1, "D");
        ASSERT_LT(distance(level.hero->position(), rest), 0.05);
    }
}

TEST(Hero, PassesUpThroughAOneWayPlatformAndLandsOnItFromAnyHeight) {
    // Sixteen drops from 0 to 195 make him meet the thin platform at different speeds and offsets,
    // where a fast fall might slip through.
    for (int drop = 0; drop < 200; drop += 13) {
        Level level;
        level.spawn("block_jump_on64", {170, floor_y - 32});
        level.run(5);
        level.run(70, "K");
        EXPECT_NEAR(level.hero->y, floor_y - 32, 0.3);
        level.hero->move_to(level.hero->position() - Vec2{0, drop * 1.0});
        level.run(90);
        EXPECT_NEAR(level.hero->y, floor_y - 32, 0.3) << drop;
    }
}

TEST(Hero, IsCarriedByMovingGroundOnlyWhileHeStandsOnIt) {
    const auto ride = [](Level& level, double height) -> Instance& {
        Instance& carrier = level.room().spawn(raft, {180, floor_y - height});
        level.run(10);
        // The raft moves only after he has had ten frames to settle on it. 20 frames at 0.5 then
        // take him from 200 to 210 without a key.
        carrier.body().set_velocity({0.5, 0});
        level.run(20);
        EXPECT_NEAR(level.hero->x, 210, 0.6);
        return carrier;
    };
    const auto stays_put = [](Level& level) {
        const double x = level.hero->x;
        level.run(20);
        return std::abs(level.hero->x - x) < 0.01;
    };

    Level jumping({200, floor_y - 32});
    ride(jumping, 32);
    // The jump is measured from a moving raft and must reach the same height as one from fixed
    // ground.
    EXPECT_NEAR(jump_height(jumping), 51, 2);

    Level losing_it({200, floor_y - 32});
    ride(losing_it, 32).remove();
    // If the raft's speed stayed with him after its removal, he would drift by 10 in these 20
    // frames.
    EXPECT_TRUE(stays_put(losing_it));

    Level stepping_off({200, floor_y - 32});
    stepping_off.add_ground({0, floor_y - 32, 180, 32});
    ride(stepping_off, 32).body().set_velocity({-0.5, 0});
    // He runs faster than the raft's 0.5, so he leaves it for the fixed ground, which lies at the
    // same height.
    stepping_off.run(60, "A");
    EXPECT_TRUE(stays_put(stepping_off));

    Level thrown({200, floor_y - 32});
    ride(thrown, 32);
    thrown.hero->death = true;
    thrown.run(15);
    // A throw has to free him from the raft; if he were still held to it, he could not rise.
    EXPECT_LT(thrown.hero->y, floor_y - 32 - 15);
}

TEST(Hero, ListensToHisGamepadAndToTwoFingers) {
    Level level;
    level.input.pads[0] = {true, "pad", pad_button::bit(pad_button::left)};
    level.run(10);
    // Ten frames to the left at 1.2 take him from 200 to 188.
    EXPECT_NEAR(level.hero->x, 188, 0.1);
    level.input.pads[0].buttons = 0;
    // One finger runs right and brings him back to 200, while the other makes him jump in the same
    // ten frames.
    level.input.touches = {{300, 570}, {1100, 410}};
    level.run(10);
    EXPECT_NEAR(level.hero->x, 200, 0.1);
    EXPECT_LT(level.hero->y, floor_y - 20);
}

TEST(Hero, StompsSoftEnemiesFromAboveAndIsHurtOtherwise) {
    struct Case {
        const KindOf<Enemy>& kind;
        Vec2 hero_at;
        bool stomped;
    };
    // From 40 above he falls onto the enemy, and from 195 he touches it at its own height. A stomp
    // costs no heart, while the other two cases leave him with two of three.
    for (const Case& c :
         {Case{soft_enemy, {200, floor_y - 40}, true}, Case{soft_enemy, {195, floor_y}, false},
          Case{spiked_enemy, {200, floor_y - 40}, false}}) {
        Level level(c.hero_at);
        const Enemy& enemy = level.room().spawn(c.kind, {200, floor_y});
        level.run(40);
        EXPECT_EQ(enemy.flip, c.stomped);
        EXPECT_EQ(level.hearts(), c.stomped ? 3 : 2);
    }
}

TEST(Hero, AHitThrowsHimBackAndLeavesHimInvulnerableFor207Frames) {
    Level level;
    level.spawn("trap_spine", {224, floor_y - 16});
    level.run_until([&] { return level.hearts() == 2; }, 100, "D");
    const double hit_at = level.hero->x;
    EXPECT_EQ(level.run_until([&] { return !level.hero->get_hit; }, 100, "D"), 25);
    // Right is held all along, so ending up further left shows that the throw overrides the key.
    EXPECT_LT(level.hero->x, hit_at - 15);
    level.run(20, "D");
    // The hit frame, the 25 frames of the throw and the 20 of running make 46, which leaves 161 of
    // the 207.
    EXPECT_EQ(level.run_until([&] { return level.globals.char_hit_delay == 0; }), 207 - 46);
    EXPECT_EQ(level.hearts(), 2);
}

TEST(Hero, WaterCostsOneHeartEvenWithAHitAndReturnsHimToSafeGround) {
    Level level({200, floor_y - 32});
    level.add_ground({0, floor_y - 32, 300, 32});
    level.spawn("watter_a", {300, floor_y - 14}, Vec2{96, 14});
    // The spiked enemy fills the same pool, so water and enemy reach him together and may still
    // cost only one heart.
    level.room().spawn(Placement{.kind = &spiked_enemy, .at = {348, floor_y}, .size = Vec2{96, 14}});
    level.run_until([&] { return level.hero->is_parked(); }, 200, "D");
    const Vec2 safe = level.hero->respawn_point();
    // He is parked by now, and the key must not move him from there.
    level.run(40, "D");
    EXPECT_EQ(level.hero->position(), Hero::parking_place);
    EXPECT_EQ(level.hearts(), 2);
    EXPECT_FALSE(level.globals.char_controll);

    ASSERT_GT(level.run_until([&] { return !level.hero->is_parked(); }), 0);
    // He comes back 16 above the safe point and drops onto it.
    EXPECT_LT(distance(level.hero->position(), safe - Vec2{0, 16}), 0.5);
    EXPECT_GT(level.globals.char_hit_delay, 195);
    level.run();
    EXPECT_EQ(level.count("char_keep_secret"), 0);
}

TEST(Hero, IsNotRevivedWhereHisBoxReachesIntoWater) {
    // Water beside the end of a ledge at his height, as where a brick over a pool has gone: he dies with his
    // feet still on the ledge, and a revival there would drown him again and again.
    Level level({250, floor_y - 32});
    level.add_ground({0, floor_y - 32, 300, 32});
    level.spawn("watter_a", {300, floor_y - 48}, Vec2{16, 16});
    ASSERT_GT(level.run_until([&] { return level.hero->is_parked(); }, 200, "D"), 0);
    ASSERT_GT(level.run_until([&] { return !level.hero->is_parked(); }), 0);
    // The -1 means that 600 frames went by without another death.
    EXPECT_EQ(level.run_until([&] { return level.hero->is_parked(); }, 600), -1);
    EXPECT_EQ(level.hearts(), 2);
    EXPECT_LT(level.hero->box().right, 300);
}

TEST(Hero, WhoHasNeverStoodIsRevivedWhereHeArrived) {
    // He starts in the air above the water and never touches ground, so there is no safe ground to
    // return to but his arrival point, again raised by 16.
    Level level({200, 200});
    level.spawn("watter_a", {190, 300});
    level.run_until([&] { return level.hero->is_parked(); });
    level.run_until([&] { return !level.hero->is_parked(); });
    EXPECT_LT(distance(level.hero->position(), {200, 184}), 0.5);
}

TEST(Hero, IsRevivedOnTopOfABlockThatHasComeDownOnHim) {
    Level level;
    level.run(5, "A");
    // The revival is looked up without running a frame, so crush has to create it at once.
    level.hero->crush();
    const Instance* revival = level.first("char_respawn");
    ASSERT_TRUE(revival);
    EXPECT_EQ(revival->depth, level.hero->depth);
    EXPECT_EQ(revival->facing(), -1);
    // The block is added after the crush and covers the place where he died, so he can only come
    // back on top of it.
    level.add_ground({184, floor_y - 32, 32, 32});
    EXPECT_GT(level.run_until([&] { return !level.hero->is_parked(); }), 150);
    level.run(30);
    EXPECT_NEAR(level.hero->y, floor_y - 32, 0.3);
    EXPECT_EQ(level.hearts(), 2);
}

}  // namespace driftpop
