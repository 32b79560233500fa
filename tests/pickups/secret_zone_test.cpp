/*
 * Checks how zones fade the cover over a secret when the hero stands in them, and what holds such
 * a fade back. Each test builds a level or a sandbox, adds a zone by its object name, places the
 * hero or a trap and looks at the result after a known number of frames. An ordinary zone goes
 * from 1 towards 0 and the inverse one from 0 towards 1, so frame counts translate directly into
 * opacity.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "baked/sounds.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

constexpr Vec2 inside{200, Level::floor};
constexpr Vec2 outside{120, Level::floor};

Instance& add_zone(Level& level, std::string_view name) {
    return level.spawn(name, {176, 352}, Vec2{64, 48});
}

TEST(SecretZone, FadesItsCoverByTenthsAndTurnsBackOnTheWay) {
    // The rectangle is in tiles of 16 pixels: 11 and 22 give the zone's corner {176, 352}, and 4
    // by 3 its size of 64 by 48.
    Level level(inside, "[[fill]]\nlayer = 'secret1'\nwith = '#'\nrect = [11, 22, 4, 3]");
    const Instance& zone = add_zone(level, "rooma6");
    const Instance& inverse = add_zone(level, "room121_jumpon");  // its layer is missing
    level.run(4);
    // Four frames at a tenth each: 1 - 0.4 leaves 0.6, and the inverse zone has climbed to 0.4.
    EXPECT_NEAR(zone.alpha, 0.6, 1e-9);
    EXPECT_NEAR(inverse.alpha, 0.4, 1e-9);
    const auto is_fading = [](const drawn::Command& command) {
        const auto* image = std::get_if<drawn::Image>(&command);
        return image && same(image->style.alpha, 0.6);
    };
    // The cover has 4 x 3 = 12 tiles, so at least that many images must be drawn at 0.6.
    EXPECT_GE(std::ranges::count_if(level.game.draw_list().room, is_fading), 12);

    level.hero->move_to(outside);
    level.run(4);
    EXPECT_EQ(zone.alpha, 1);
    EXPECT_EQ(inverse.alpha, 0);
}

TEST(SecretZone, CountsItsTestBoxAndItsFixedRectangles) {
    const struct {
        const char* name;
        Vec2 hero, zone;
        bool opens;
    } cases[] = {
        {"room12", inside, {192, Level::floor - 3}, true},   // whole
        {"rooma6", inside, {192, Level::floor - 3}, false},  // trimmed
        {"rooma8", {2300, 450}, {0, 0}, true},
        {"rooma8", {2400, 450}, {0, 0}, false},
    };
    for (const auto& [name, hero, corner, opens] : cases) {
        Sandbox sandbox;
        sandbox.start();
        const Instance& zone = sandbox.spawn(name, corner);
        sandbox.spawn("char", hero);
        sandbox.run(1);
        EXPECT_EQ(zone.alpha < 1, opens) << name << " with the hero at " << hero.x;
    }
}

TEST(SecretZone, GoesOnOpeningUnderThePauseWhileTheInverseOneFreezes) {
    Level level;
    const Instance& zone = add_zone(level, "rooma6");
    const Instance& inverse = add_zone(level, "room121_jumpon");
    level.tap("0");
    level.run(30);
    ASSERT_EQ(level.count("game_pause"), 1);
    EXPECT_EQ(zone.alpha, 0);
    // Unpaused, 30 frames would be more than the ten steps of a tenth that bring it to 1.
    EXPECT_LT(inverse.alpha, 0.5);
}

TEST(SecretZone, StaysOpenOverTheRespawnPointWhileTheHeroIsAway) {
    Level level;
    const Instance& zone = add_zone(level, "rooma6");
    level.spawn("watter_a", {260, 300}, Vec2{32, 32});
    level.run(20);
    level.hero->move_to({276, 320});
    ASSERT_GT(level.run_until([&] { return level.hero->is_parked(); }), 0);
    level.run(20);
    // The -1 stands for a condition that was not met: the cover stays open for all 300 frames.
    EXPECT_EQ(level.run_until([&] { return zone.alpha > 0; }, 300), -1);
    EXPECT_FALSE(level.hero->is_parked());
    EXPECT_EQ(level.count("char_keep_secret"), 0);
}

TEST(SecretZone, AGateHoldsItStill) {
    const struct {
        const char *zone, *trap;
        Vec2 trap_at;
        bool runs_with_trap;
    } cases[] = {
        {"roomb121", "trap_big_block_fall_active", {224, 336}, false},
        {"roomb131", "trap_big_block_fall_active31", {224, 336}, false},
        {"roomb21", "trap_float1_down", {224, 370}, true},
        {"roomb261", "trap_float1_down", {224, 420}, true},
    };
    for (const auto& [name, trap_name, trap_at, runs_with_trap] : cases) {
        Level level;
        const Instance& zone = add_zone(level, name);
        Instance& trap = level.spawn(trap_name, trap_at);
        level.run(3);
        // A zone that runs reaches 1 - 3 x 0.1 = 0.7, while a held one is still at 1.
        EXPECT_NEAR(zone.alpha, runs_with_trap ? 0.7 : 1, 1e-9) << name;
        trap.remove();
        level.run(3);
        // Removing the trap flips the gate: a zone that was held now takes its three steps, and
        // one that was running stops at 0.7 instead of going on to 0.4.
        EXPECT_NEAR(zone.alpha, 0.7, 1e-9) << name;
    }
}

TEST(VisibilityBlocker, SilencesATrapAndStopsTheFairyUntilTheCoverFades) {
    Level level;
    level.game.store.write("fairy_1", 1);
    level.spawn("fairy", inside);
    level.spawn("on_sreen_check_block", {224, 320}, Vec2{128, 80});
    level.spawn("rooma6", {224, 320}, Vec2{128, 80});
    level.spawn("obj_coin", {256, 352});
    level.spawn("trap_canon16", {288, 336});
    level.run(150);
    EXPECT_EQ(level.heard(snd::s_canon_shot), 0);
    EXPECT_EQ(level.count("obj_coin"), 1);

    level.hero->move_to({232, Level::floor});
    level.run(150);
    EXPECT_GT(level.heard(snd::s_canon_shot), 0);
    EXPECT_EQ(level.count("obj_coin"), 0);
}

}  // namespace
}  // namespace driftpop
