/*
 * Plays the boss fights, mostly through key presses, from the arena door until the star appears,
 * and checks hit points, music, bars and blocks on the way. One fixture holds the game, and each
 * test runs once for every row of Case. A round goes like this: trap_boss() gets the boss into a
 * bouble, and once that has gone, boss_hp is one lower. The hero is protected before the first
 * trap, so that the attacks cannot end a test early.
 */
#include "enemies/bosses/fight.hpp"

#include "baked/bosses.hpp"
#include "baked/sounds.hpp"
#include "core/music.hpp"

namespace driftpop {
namespace {

struct Case {
    std::string name;
    std::string hub;
    std::vector<std::string> attacks;  ///< those that come while the hero just stands there
    std::string death;
    int hit_points;
    int invulnerable_frames;
    int fade_ms;
    std::string_view song;
    double gain;
};

// Googletest finds this overload by argument-dependent lookup, and PrintToStringParamName() makes
// the test's suffix from it, so each name must be unique and hold only letters, digits and
// underscores.
void PrintTo(const Case& fight, std::ostream* out) {
    *out << fight.name;
}

class BossFight : public testing::TestWithParam<Case> {
protected:
    // Declared before game, because members are initialised in this order and game takes its arena
    // from boss.name.
    const Case& boss = GetParam();
    Fight game{boss.name};

    // Searches from the newest command backwards and dereferences what it finds, so a gain must
    // have been sent before.
    mixer::SetMusicGain last_gain() const {
        const auto is_gain = [](const auto& command) {
            return std::holds_alternative<mixer::SetMusicGain>(command);
        };
        return std::get<mixer::SetMusicGain>(*std::find_if(game.mixed.rbegin(), game.mixed.rend(), is_gain));
    }

    double bar_height() const {
        const auto* bar = std::get_if<drawn::Rectangle>(&game.game.draw_list().overlay.back());
        return bar ? bar->area.height / pixels_per_unit : 0;
    }

    // The edge of the fill, measured from the left of its picture; -1 when it is not drawn, which
    // cannot be mistaken for the 0 of an empty bar.
    double health_fill() const {
        const drawn::Image* fill = game.shown(pic::spr_gui_boss_bar_2);
        return fill ? *fill->style.shader_postion_x - fill->at.x : -1;
    }

    /// Plays with the keys alone: closes in, jumps if the boss is high up, and shoots.
    void trap_boss() {
        // Each pass waits, steps closer or fires once, so a miss just leads to another try. With
        // the boss 50 units away it only steps; at 30 away and 20 up it holds the jump for 15
        // frames, then shoots. The ASSERT leaves only this helper, hence ASSERT_NO_FATAL_FAILURE
        // around the calls.
        for (int tries = 0; game.count("obj_bouble_pop_boss") == 0; ++tries) {
            ASSERT_LT(tries, 10000);
            const Instance* target = game.boss();
            if (!target || game.globals.boss_hit_delay > 0) {
                game.run();
                continue;
            }
            const double way = target->x - game.hero().x;
            const double height = game.hero().y - target->y;
            game.run(1, way < 0 ? "A" : "D");
            if (std::abs(way) > 36 || height > 70) continue;
            if (height > 16) game.run(15, "K");
            game.run(1, "J");
            game.run_until([&] { return game.count("obj_bouble_pop_boss") > 0; }, 45);
        }
    }

    /// A hero who stands where it appears takes it at once.
    void wait_for_star() {
        EXPECT_GE(game.run_until([&] { return game.count("star") == 1 || game.globals.char_get_star; }), 0);
    }

    void beat_boss() {
        while (game.globals.boss_hp > 0) {
            const int before = game.globals.boss_hp;
            ASSERT_NO_FATAL_FAILURE(trap_boss());
            // Waits for the bouble to go before looking: each trap must cost exactly one point, so
            // a boss with 7 takes seven rounds.
            game.run_until([&] { return game.count("obj_bouble_pop_boss") == 0; });
            ASSERT_EQ(game.globals.boss_hp, before - 1);
        }
    }
};

TEST_P(BossFight, RunsFromTheTriggerToTheStar) {
    EXPECT_EQ(game.count("block_knock"), 0);
    game.wait_for("gui_draw_boss", 1000, "D");
    EXPECT_EQ(game.globals.boss_hp, boss.hit_points);
    EXPECT_EQ(last_gain().gain, 0);

    const double held_at = game.hero().x;
    game.run(31, "D");
    EXPECT_EQ(bar_height(), 32);
    EXPECT_EQ(game.count("block_knock"), 6);
    // The frame that brought gui_draw_boss and the 31 after it make 32. D stays down all the
    // while, yet the hero must keep its place until control returns.
    EXPECT_EQ(32 + game.run_until([&] { return game.globals.char_controll; }, 1000, "D"), 263);
    EXPECT_NEAR(game.hero().x, held_at, 1.5);

    game.protect_hero();
    game.run_until([&] { return game.boss() != nullptr; });
    EXPECT_EQ(game.globals.music_title, song::boss);
    for (const std::string& attack : boss.attacks) game.wait_for(attack);
    game.run(92);
    EXPECT_DOUBLE_EQ(health_fill(), 46);

    ASSERT_NO_FATAL_FAILURE(beat_boss());
    EXPECT_EQ(game.heard(snd::s_boss_get_hit), boss.hit_points);
    EXPECT_EQ(game.count(boss.death), 1);
    EXPECT_EQ(game.boss(), nullptr);
    EXPECT_EQ(last_gain().gain, 0);
    EXPECT_EQ(last_gain().fade_ms, boss.fade_ms);

    game.run(20);
    EXPECT_DOUBLE_EQ(health_fill(), 0);
    EXPECT_EQ(20 + game.wait_for("boss_explo"), 150);
    EXPECT_EQ(game.heard(snd::s_boss_explo1), 15);
    EXPECT_EQ(game.globals.music_title, boss.song);
    EXPECT_EQ(last_gain().gain, boss.gain);
    EXPECT_EQ(game.count("gui_draw_boss"), 0);
    EXPECT_EQ(game.count("block_knock"), 6);

    wait_for_star();
    EXPECT_EQ(game.count("boss_brick") + game.count("block_knock"), 0);
    const double exit_x = game.first("obj_black_hole")->x;
    const auto is_out = [&] { return game.hero().x > exit_x - 64; };
    // D stays held and K joins it on frames 0, 60, 120 and so on; after 1200 frames without
    // success the check below fails.
    for (int frame = 0; frame < 1200 && !is_out(); ++frame) game.run(1, frame % 60 == 0 ? "DK" : "D");
    EXPECT_TRUE(is_out());
}

TEST_P(BossFight, GoesOnWhenTheHeroDiesAndIsRevived) {
    game.begin();
    game.protect_hero();
    ASSERT_NO_FATAL_FAILURE(trap_boss());
    game.run(101);

    // Takes back protect_hero() and leaves one heart, so that the next hit is fatal.
    game.globals.char_hit_delay = 0;
    game.globals.char_hp.set(1);
    game.wait_for("game_retry");
    game.run(200);
    game.tap("Y");
    ASSERT_GE(game.run_until([&] { return game.hero().visible; }), 0);
    EXPECT_EQ(game.hearts(), 2);
    EXPECT_EQ(game.globals.boss_hp, boss.hit_points - 1);
    EXPECT_EQ(game.count("gui_draw_boss"), 1);
    EXPECT_EQ(game.count("block_knock"), 6);

    game.protect_hero();
    ASSERT_NO_FATAL_FAILURE(beat_boss());
    wait_for_star();
}

TEST_P(BossFight, ShieldBurstsBoublesUntilTheBossCanBeTrappedAgain) {
    game.begin();
    game.protect_hero();
    ASSERT_NO_FATAL_FAILURE(trap_boss());
    game.run_until([&] { return game.boss() != nullptr; });
    EXPECT_EQ(game.boss()->kind().name(), boss.hub);
    EXPECT_EQ(game.globals.boss_hit_delay, boss.invulnerable_frames - 1);

    const auto at_its_heart = [&] { return game.boss()->position() - Vec2{0, 10}; };
    game.spawn("obj_bouble_big", at_its_heart());
    game.run(10);
    EXPECT_EQ(game.count("obj_bouble_big"), 0);
    ASSERT_NE(game.shown(pic::spr_boss_buffler_shiled), nullptr);
    game.spawn("obj_bouble", at_its_heart());
    game.run();
    EXPECT_EQ(game.count("obj_bouble"), boss.name == "dinosaur" ? 0 : 1);
    // With these 45, 56 frames have passed since the delay was checked. A delay of 100 read 99
    // then, so 43 are left and the shield still holds.
    game.run(45);
    EXPECT_EQ(game.count("obj_bouble_pop_boss"), 0);

    game.run_until([&] { return game.globals.boss_hit_delay == 0; });
    EXPECT_EQ(game.shown(pic::spr_boss_buffler_shiled), nullptr);
    game.spawn("obj_bouble_big", at_its_heart());
    game.run();
    EXPECT_EQ(game.count("obj_bouble_pop_boss"), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Each, BossFight, testing::Values(
    Case{"dinosaur",  "dino_run",        {"dino_attacka"},                                 "dino_die",        6, 100, 0,    song::forest, 1},
    Case{"butterfly", "buffter_fly_fly", {"buffter_fly_bullet", "object6271_left"},        "buffter_fly_die", 6, 100, 1000, song::sky,    0.6},
    Case{"octopus",   "optipus_attack",  {"optipus_attack_fire_2"},                        "optipus_die",     7, 180, 1000, song::coral,  0.6}),
    testing::PrintToStringParamName());
// clang-format on

}  // namespace
}  // namespace driftpop
