/*
 * Plays the character room through keys and touches: picking a character, buying fairy tiers and
 * earning coins by video. Tests prepare the store or the coins, tap, and check pictures, sounds
 * and saved values.
 */
#include "baked/frontend.hpp"
#include "baked/hero.hpp"
#include "baked/sounds.hpp"
#include "frontend/screens.hpp"

namespace driftpop {
namespace {

using CharacterRoom = Screens;

struct CharacterRoomOnPhone : Screens {
    CharacterRoomOnPhone() : Screens(Device::phone(2340, 1080)) {}
};

TEST_F(CharacterRoom, OnlyOneWithTwentyPointsCanBePicked) {
    // Just below and just above the needed 20. The eighth, with 19, is drawn in its own colours
    // but still refused; the ninth has no points here and is drawn black.
    game.store.write("8c_unlock", 19);
    game.store.write("7c_unlock", 21);
    open("world_map");
    tap("X");
    ASSERT_TRUE(arrives_in("character_room"));

    tap("N");  // round to the ninth, who is locked
    tap("S");
    EXPECT_EQ(shown(pic::c_run_9)->style.tint, colour::black);
    EXPECT_EQ(shown(pic::c_run_8)->style.tint, colour::white);
    tap("N");
    tap("S");
    EXPECT_DOUBLE_EQ(shown(pic::sprite3781)->style.scale.x, 0.95);
    EXPECT_FALSE(shown(pic::sprite376));
    EXPECT_TRUE(globals.gui_controll);

    tap("N");
    touch({552, 260});
    EXPECT_EQ(game.store.read("char_select"), 7);
    EXPECT_EQ(globals.char_spr_run, &pic::c_run_7);
    EXPECT_TRUE(arrives_in("world_map"));
}

TEST_F(CharacterRoom, HomeWinsOverSelectInTheSameFrame) {
    game.store.write("2c_unlock", 20);
    open("character_room");
    tap("M");
    // The second character has enough points to be picked, so only the home key keeps the choice
    // at 1.
    tap("HS");
    EXPECT_TRUE(arrives_in("world_map"));
    EXPECT_EQ(globals.char_select, 1);
}

TEST_F(CharacterRoom, EachFairyTierCostsItsPriceOnce) {
    for (const auto& [key, price] : {std::pair{"fairy_1", 500}, {"fairy_2", 1000}, {"fairy_3", 1999}}) {
        open("character_room");
        globals.coins.set(price - 1);
        tap("1");
        EXPECT_FALSE(game.store.has(key));
        globals.coins.set(price);
        tap("1");
        EXPECT_TRUE(game.store.has(key));
        EXPECT_TRUE(shows_text("0"));
    }
    globals.coins.set(5000);
    tap("1");
    EXPECT_EQ(globals.coins.get(), 5000);
    EXPECT_EQ(shown(pic::sprite422)->frame, 3);
    // One error sound for each of the three tries with a coin too few; the tap with all tiers
    // owned is silent and free.
    EXPECT_EQ(heard(snd::s_char_menu_click_error), 3);
    tap("2");  // the desktop has no videos
    EXPECT_EQ(fakes.ads->videos_shown, 0);
}

TEST_F(CharacterRoomOnPhone, AWatchedVideoPaysFiftyCoins) {
    open("character_room");
    tap("2");
    tap("2");  // none is loaded now
    EXPECT_EQ(fakes.ads->videos_shown, 1);
    EXPECT_EQ(heard(snd::s_char_menu_click_error), 1);

    input.results = {ad_result("rewardedvideo_loadfailed"), ad_result("rewardedvideo_watched")};
    // Both results come in together. The 1200 frames leave time for a new load after the failed
    // one, since the ready picture must be back at the end.
    run(20 * 60);
    EXPECT_EQ(game.store.read("coins"), 50);
    EXPECT_TRUE(shown(pic::shop_video_ready));
}

}  // namespace
}  // namespace driftpop
