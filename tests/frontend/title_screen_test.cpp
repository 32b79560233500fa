/*
 * Runs the title screen from its intro to the world map, through the exit dialog and the age
 * notice to the ad network, counting frames to fix when input starts to matter.
 */
#include "baked/frontend.hpp"
#include "frontend/screens.hpp"

namespace driftpop {
namespace {

using TitleScreen = Screens;
constexpr Vec2 anywhere{40, 40};

TEST_F(TitleScreen, TakesOneTapOnceTheIntroIsOver) {
    open("start_screen");
    run(34);
    EXPECT_EQ(shown(pic::sprite401)->at.y, first("start")->y + 16);
    run(53);
    // After 34 + 53 frames this touch is still ignored; the next one is the first to count.
    touch(anywhere);  // pressed in frame 88
    EXPECT_EQ(count("start1"), 0);
    EXPECT_EQ(count("object825"), 1);

    touch(anywhere);
    EXPECT_TRUE(shown(pic::sprite401)->style.shader_white);
    touch(anywhere);
    tap("<");
    EXPECT_EQ(count("start1"), 1);
    EXPECT_EQ(count("obj_exit_game"), 0);
    EXPECT_LT(first("start1")->y, first("start")->y - 8);
    EXPECT_TRUE(arrives_in("world_map"));
}

TEST_F(TitleScreen, TheExitDialogHoldsTapsAndEndsTheGameOnlyAfterYes) {
    open("start_screen");
    run(100);
    tap("<");
    tap("Y");  // too early
    tap("<");
    run(10);
    EXPECT_EQ(count("obj_exit_game"), 1);
    touch({490, 280});  // No
    run(10);
    EXPECT_EQ(count("obj_exit_game") + count("start1"), 0);
    EXPECT_FALSE(outside->ended);

    tap("<");
    run(10);
    // No and Yes come in one frame and Yes wins; the game ends in exactly the tenth frame after
    // it.
    tap("NY");
    run(9);
    EXPECT_FALSE(outside->ended);
    run(1);
    EXPECT_TRUE(outside->ended);
}

TEST_F(TitleScreen, TellsTheActiveNetworkWhetherThePlayerIsUnderSixteen) {
    open("start_screen");
    EXPECT_EQ(outside->under_16, "No");
    globals.UserAge = 15;
    game.enter("start_screen");
    EXPECT_EQ(outside->under_16, "Yes");

    outside->under_16.clear();
    // With another network active, nothing may be passed on.
    globals.Ads_NetWork = 2;
    game.enter("start_screen");
    EXPECT_EQ(outside->under_16, "");
}

}  // namespace
}  // namespace driftpop
