/*
 * Stages boss fights and measures their attacks: which one follows from the hero's place, when
 * shots appear, how fast they fly, and whether a player can evade them. A fight is begun first,
 * which brings on the boss; then the tests wait for the kind that stands for a phase and watch its
 * shots. Tests of timing protect the hero so that the attack can run its course, while tests of
 * fairness leave him vulnerable and count his hearts. Boss positions are read afresh through the
 * fight, because a boss changes kind between phases.
 */
#include "baked/bosses.hpp"
#include "enemies/bosses/fight.hpp"
#include "hero/hazard.hpp"

namespace driftpop {
namespace {

// The tolerance leaves room for expected values rounded to four places, such as -1.2247.
void expect_near(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.001);
    EXPECT_NEAR(actual.y, expected.y, 0.001);
}

TEST(Dinosaur, AnswersWhereTheHeroIsWithOneOfThreeVolleys) {
    struct Case {
        Vec2 hero_at;  // from the dinosaur
        const char* volley;
        const char* shot;
        int steps_until_it_starts;
        int period;
        Vec2 velocity;
    };
    const Case cases[] = {
        {{-80, 0}, "dino_attacka", "dino_ball", 26, 7, {-1.5, 0}},
        {{50, 0}, "dino_attacka", "dino_ball", 26, 7, {1.5, 0}},
        {{0, -64}, "dino_attackb", "dino_ball_b", 1, 7, {0, -1.5}},
        {{-36, -64}, "dino_attackc", "dino_ball_b", 1, 5, {-1.2247, -1.5}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.volley);
        Fight game("dinosaur");
        game.begin();
        game.protect_hero();
        EXPECT_EQ(game.count("block_jump_on64"), 2);

        // The offset is taken after the introduction, when the boss stands where he fights.
        game.hero().move_to(game.boss()->position() + expected.hero_at);
        EXPECT_NEAR(game.wait_for(expected.volley), expected.steps_until_it_starts, 1);
        const auto shots = game.watch_attack(expected.shot);
        // Stops here if shots are missing, since the next lines index into the list.
        ASSERT_GE(shots.size(), 4U);
        EXPECT_GT(shots[0].frame, 30) << "the wind-up is too short to answer";
        EXPECT_EQ(shots[1].frame - shots[0].frame, expected.period);
        expect_near(shots[0].velocity, expected.velocity);
        // The volley has to end in the pacing form, ready for another answer.
        EXPECT_EQ(game.count("dino_run"), 1);
    }
}

TEST(Dinosaur, PacesBetweenTheLedgesWhileTheHeroIsOutOfHisLines) {
    Fight game("dinosaur");
    game.begin();
    // From here none of the three volleys is provoked, so each of the 4000 frames has to find him
    // pacing.
    game.hero().move_to({712, 704});
    double leftmost = game.boss()->x;
    for (int frame = 0; frame < 4000; ++frame) {
        game.run();
        ASSERT_EQ(game.count("dino_run"), 1);
        // The ledges lie 112 to either side of 848, and he turns 18 short of them, so he keeps
        // between 754 and 942.
        ASSERT_NEAR(game.boss()->x, 848, 112 - 18);
        leftmost = std::min(leftmost, game.boss()->x);
    }
    // A dinosaur standing still on the right would pass the loop; this makes sure that he gets as
    // far as the middle.
    EXPECT_LT(leftmost, 850);
}

TEST(Dinosaur, OneJumpClearsTheLevelVolleyButStandingStillCostsAHeart) {
    // The run without a jump is the counterproof: it shows that the volley really hits at this
    // spot.
    for (const bool jumps : {true, false}) {
        Fight game("dinosaur");
        game.begin();
        game.wait_for("dino_ball");
        // At 1.5 a frame the ball needs about 17 more frames to cover the last 26 units, so the
        // jump is timed to its arrival.
        game.run_until([&] { return game.first("dino_ball")->x < game.hero().x + 26; });
        game.run(60, jumps ? "K" : "");
        EXPECT_EQ(game.hearts(), jumps ? 3 : 2);
    }
}

TEST(Dinosaur, AHeroOnAPlatformCanStepOutOfTheRisingVolleys) {
    for (const double ahead : {0, 36}) {
        Fight game("dinosaur");
        game.begin();
        // The boss stands 64 below the hero, which repeats the offsets {0, -64} and {-36, -64}
        // that provoke the two rising volleys.
        game.boss()->move_to({912, 736});
        game.hero().move_to({912 - ahead, 672});
        game.wait_for(ahead == 0 ? "dino_attackb" : "dino_attackc");
        game.run(20);  // time to see it coming
        // From straight above he steps 20 to the left, from 912 to 892; from 36 ahead he steps 28
        // to the right, from 876 to 904.
        game.walk_to(892 + ahead / 3);
        game.run(90);
        EXPECT_EQ(game.hearts(), 3) << ahead;
    }
}

TEST(BossShot, BurstsOnceForEachThingThatEndsIt) {
    struct Case {
        // A burst counts per cause, not per shot: "optipus_ball2" in a block, in water and touched
        // gives three. For "optipus_ball" the touch adds none, so a block and a touch give one.
        const char* shot;
        std::vector<const char*> meets;
        bool touched;
        const char* burst;
        int bursts;
    };
    const Case cases[] = {
        {"dino_ball", {"block"}, true, "dino_ball_ex", 2},
        {"dino_ball", {"block_jump_on64"}, false, "dino_ball_ex", 1},
        {"dino_ball", {"watter_a"}, false, "dino_ball_ex", 0},
        {"dino_ball_b", {"block_jump_on64", "block_jump_on"}, false, "dino_ball_ex", 0},
        {"dino_ball_b", {"block_jump_on64", "block_jump_on32"}, false, "dino_ball_ex", 1},
        {"buffter_fly_bullet", {"block", "watter_a"}, false, "buffter_fly_bullet_ex", 2},
        {"optipus_ball2", {"block", "watter_a"}, true, "object29_boss", 3},
        {"optipus_ball", {"block"}, true, "optipus_ball_ex", 1},
        {"optipus_ball", {"block", "watter_a"}, false, "optipus_ball_ex", 2},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.shot);
        Sandbox game;
        game.start();
        // The obstacles share one place and the shot starts inside it, so a single frame meets
        // them all.
        for (const char* obstacle : expected.meets) game.spawn(obstacle, {96, 96});
        // Sets the mark of a touch by hand, without a hero in the way.
        static_cast<Hazard&>(game.spawn(expected.shot, {104, 103})).delete_ = expected.touched;
        game.run();
        EXPECT_EQ(game.count(expected.burst), expected.bursts);
        EXPECT_EQ(game.count(expected.shot), expected.bursts == 0 ? 1 : 0);
    }
}

TEST(Butterfly, FiresThreeVolleysThenDivesAndSendsAWaveToBothGates) {
    Fight game("butterfly");
    game.begin();
    game.protect_hero();
    // This volley counts as the first, which is why the loop starts at 2.
    game.watch_attack("buffter_fly_bullet_make");  // under way since the introduction
    for (int volley = 2; volley <= 3; ++volley) {
        game.wait_for("buffter_fly_attack");
        const auto muzzles = game.watch_attack("buffter_fly_bullet_make");
        ASSERT_EQ(muzzles.size(), 18U);
        EXPECT_EQ(muzzles.front().frame, 180);
        // 18 muzzles have 17 gaps of 7 frames, so the last one opens at 299.
        EXPECT_EQ(muzzles.back().frame, 180 + 17 * 7);
    }

    EXPECT_LT(game.wait_for("buffter_fly_dance"), 20);
    const double column = game.boss()->x;
    // The dive is lined up with a column of 16 units, and the wave later starts from that same x.
    EXPECT_EQ(std::fmod(column, 16), 0);
    // The bubble is put right on the boss, so if it vanishes within a frame it was stopped there.
    game.spawn("obj_bouble_big", game.boss()->position() - Vec2{0, 26});
    game.run();
    EXPECT_EQ(game.count("obj_bouble_big"), 0) << "the dance is always shielded";

    game.wait_for("object6271_right");
    expect_near(game.first("object6271_right")->position(), {column, 2448});
    // The segments come and go, so the farthest reach is collected over 120 frames; the wave has
    // to stop at 1040 and 1360.
    double left = column;
    double right = column;
    for (int frame = 0; frame < 120; ++frame) {
        for (const Instance* segment : game.all("object6271_left")) left = std::min(left, segment->x);
        for (const Instance* segment : game.all("object6271_right")) right = std::max(right, segment->x);
        game.run();
    }
    EXPECT_NEAR(left, 1040, 0.01);
    EXPECT_NEAR(right, 1360, 0.01);
    EXPECT_EQ(game.boss()->y, 2392);
}

TEST(Butterfly, AimsAtWhereTheHeroLastStood) {
    Fight game("butterfly");
    game.begin();
    game.wait_for("buffter_fly_bullet_make");
    // Taken when the muzzle appears, 16 above his position. He then jumps while the bullet is
    // still to come, so a bullet aimed at his new place would miss the expected velocity.
    const Vec2 aim = game.hero().position() - Vec2{0, 16};
    const Vec2 muzzle = game.first("buffter_fly_bullet_make")->position();
    game.wait_for("buffter_fly_bullet", 10, "K");
    const Vec2 velocity = game.first("buffter_fly_bullet")->body().velocity();
    EXPECT_LT(distance(velocity, step_toward(muzzle, aim, 1.5)), 0.05);
}

TEST(Butterfly, AVolleyCanBeOutrunAndTheWaveJumped) {
    Fight game("butterfly");
    game.begin();
    game.walk_to(1130);
    game.wait_for("buffter_fly_bullet");
    // Sets the count of volleys to the last one, so that the dive follows without playing all
    // three.
    game.globals.boss_buffter_act = 3;
    game.walk_to(1360);
    game.wait_for("object6271_right");
    // He jumps when the newest segment is within 56 units to his left. `back()` needs a segment to
    // exist, which the wait before has made sure of.
    game.run_until([&] { return game.all("object6271_right").back()->x > game.hero().x - 56; });
    game.run(70, "K");
    EXPECT_EQ(game.hearts(), 3);
}

TEST(Octopus, SpraysFourFansFromAlternateSidesThenBombsTheZoneWithTheHero) {
    Fight game("octopus");
    game.begin();
    game.protect_hero();
    // The fans start from the left, then the right, and so on; `side` is the direction of the
    // first shot.
    for (const int side : {-1, 1, -1, 1}) {
        EXPECT_NEAR(game.wait_for("optipus_attack_fire_2"), 81, 1);
        const auto shots = game.watch_attack("optipus_ball2");
        ASSERT_EQ(shots.size(), 11U);
        // Eleven shots sweep half a circle, about 18 degrees apart: the first level, the sixth
        // straight down, the last level the other way.
        expect_near(shots[0].velocity, {1.5 * side, 0});
        expect_near(shots[5].velocity, {0, 1.5});
        expect_near(shots[10].velocity, {-1.5 * side, 0});
        EXPECT_EQ(shots[10].frame, 51);
    }

    game.run(400);
    ASSERT_EQ(game.count("optipus_attack"), 1) << "he waits while the hero is in neither zone";
    EXPECT_NEAR(game.boss()->y, 1104, 2);

    for (const int side : {-1, 1}) {
        // The zones centre on 496 and 592. Stepping into one provokes the bombs, and the boss
        // starts above the hero and moves outward.
        const double spot = 544 + side * 48;
        game.walk_to(spot);
        game.wait_for("optipus_attack_move");
        EXPECT_NEAR(game.boss()->x, spot, 3);
        const Vec2 start = game.boss()->position();
        game.run(1);
        EXPECT_NEAR(game.boss()->x - start.x, 0.9 * side, 0.001);
        // One bomb has already fallen before the watch begins, hence the 1.
        EXPECT_EQ(1 + game.watch_attack("optipus_ball").size(), 26U);
    }
    EXPECT_NEAR(game.wait_for("optipus_attack_fire_2"), 81, 1);
}

TEST(Octopus, IntroducesItselfWhereItIsPlacedAndFightsFromEightBelow) {
    Fight game("octopus");
    Instance& trigger = *game.first("optipus_make");
    const Vec2 placed = trigger.position();
    // Unusual values, so that the picture shows whether it takes them from the trigger or uses its
    // own.
    trigger.face(-1);
    trigger.alpha = 0.8;
    ASSERT_GT(game.run_until([&] { return game.shown(pic::spr_boss_op_make) != nullptr; }, 1000, "D"), 0);
    const drawn::Image& drawn = *game.shown(pic::spr_boss_op_make);
    EXPECT_EQ(drawn.at, placed);
    EXPECT_EQ(drawn.style.scale.x, -1);
    EXPECT_EQ(drawn.style.alpha, 0.8);
    game.wait_for("optipus_attack");
    EXPECT_NEAR(distance(game.first("optipus_attack")->position(), placed + Vec2{0, 8}), 0, 1.5);
}

TEST(Octopus, TheHeroFitsBetweenTwoShotsOfAFan) {
    for (const double aside : {0, 15}) {
        Fight game("octopus");
        game.begin();
        // Leaves the one fan placed by hand as the sole danger.
        game.boss()->remove();
        game.spawn("optipus_attack_fire_2", {490, 1072});
        // He stands 96 below the muzzle, where shots 18 degrees apart are about 31 units from each
        // other. At 15 aside he is halfway between two; at 0 the middle shot comes straight down
        // on him.
        game.hero().move_to({490 + aside, 1168});
        game.run(120);
        EXPECT_EQ(game.hearts(), aside == 0 ? 2 : 3);
    }
}

TEST(Octopus, EveryPlatformSheltersTheHeroFromTheBombs) {
    for (const double shelter : {424, 544, 664}) {
        Fight game("octopus");
        game.begin();
        // Stands for the four fans already fired, so that the bombs are next.
        game.globals.boss_optipus_act = 4;
        // The boss waits while the hero is in neither zone, so he first steps into one to start
        // the attack and then runs for shelter.
        game.walk_to(shelter < 600 ? 500 : 590);
        game.wait_for("optipus_attack_move");
        game.walk_to(shelter);
        game.watch_attack("optipus_ball");
        // Lets the last bombs land before the hearts are counted.
        game.run(60);
        EXPECT_EQ(game.hearts(), 3) << shelter;
    }
}

TEST(Octopus, ABounceReachesTheHighestStarThatHeCanLeave) {
    Fight game("octopus");
    // With its trigger gone the boss stays away and the jump can be tried in peace.
    game.first("optipus_make")->remove();
    game.spawn("star", {494, 1054});
    // The star is 50 to the right and 82 higher. He shoots first, then jumps to the right onto the
    // bubble, which has to carry him the rest of the way.
    game.hero().move_to({444, 1136});
    game.run(30);
    game.run(24, "J");
    game.run(34, "DK");
    game.run(60);
    EXPECT_TRUE(game.globals.char_get_star);
}

}  // namespace
}  // namespace driftpop
