/*
 * Runs rooms in a Sandbox, partly on fake services, and counts the steps until something changes.
 * The boot room creates or reads the save, fills Globals from it, sees to the ads and moves on at
 * step 160. The wipes are spawned into a running room: the closing ones end in a room change,
 * while the opening one may show an interstitial and is gone after 100 steps. The step counts are
 * part of what is checked, so one step more or less fails a test.
 */
#include <gtest/gtest.h>

#include "baked/core.hpp"
#include "baked/hero.hpp"
#include "core/ads.hpp"
#include "core/wipes.hpp"
#include "support/fake_services.hpp"
#include "support/sandbox.hpp"

namespace driftpop {

TEST(StartUp, TheFirstRunLeavesForThePolicyScreenAtFrame160) {
    const FakeServices fakes;
    Sandbox box({}, fakes);
    box.game.enter("boot");
    box.run(149);
    EXPECT_TRUE(box.shows_text("NOW LOADING ..."));
    box.run(10);
    EXPECT_TRUE(box.shows_text("COMPLETE"));
    EXPECT_EQ(box.room().name(), "boot");
    box.run();
    EXPECT_EQ(box.room().name(), "room_policy");

    // Five entries beside the counter, at one write each, make version=5.
    EXPECT_EQ(box.files.texts["lib.so"],
              "[Tamsor]\nPellowick=Corvanel\n[data]\n1c_unlock=20\ncoins=0\nfirst_time=0\nroom_1_step="
              "1\nstar=1\nversion=5\n");
    // Starting below zero puts off the first interstitial: one is due above 120, so the count has
    // to climb by more than 180.
    EXPECT_EQ(box.globals.Ads_count, -60);
    EXPECT_EQ(fakes.analytics->events, std::vector<std::string>{"Install_Game"});
    EXPECT_EQ(fakes.google->forms_shown, 1);
    EXPECT_EQ(fakes.google->starts, 0);
    EXPECT_TRUE(fakes.ads->has_interstitial && fakes.ads->has_video);
}

TEST(StartUp, ALaterRunOnAPhoneLoadsWhatWasSavedAndMendsWhatIsOutOfRange) {
    const FakeServices fakes;
    Sandbox box(Device::phone(1920, 1080), fakes);
    // Each odd value has its own outcome: 2.5 selects the first character, button_Ax=10 stands,
    // 1e30 gives way to 48 and -1e40 to 0. The buttons that have no entry get 192.
    box.files.texts["lib.so"] =
        "[data]\nUserAge=12\nAds=0\nsfx=0\ncoins=77\nfirst_time=0\nchar_select=2.5\nbutton_Ax=10\nbutton_Kx="
        "1e30\n"
        "gamepad_num=-1e40\n";
    box.game.enter("boot");
    box.run(160);
    const Globals& g = box.globals;
    EXPECT_EQ(box.room().name(), "start_screen");
    EXPECT_EQ(box.game.overlay_size, (Vec2{1023, 576}));
    EXPECT_EQ(g.coins.get(), 77);
    EXPECT_FALSE(g.sfx);
    EXPECT_EQ(g.char_spr_idle, &pic::c_idle_1);
    EXPECT_EQ((std::array{g.button_Ax1, g.button_Dx1, g.button_Kx1, g.button_Jx1}),
              (std::array{10.0, 192.0, 48.0, 192.0}));
    EXPECT_EQ(g.gamepad_num, 0);
    EXPECT_EQ(g.Ads_count, 0);
    EXPECT_EQ(fakes.google->forms_shown, 0) << "too young to be asked";
    // Ads=0 keeps the interstitial from being loaded but not the video.
    EXPECT_TRUE(fakes.ads->has_video && !fakes.ads->has_interstitial);
}

TEST(Wipes, TheClosingWipeChangesTheRoomAfter67DrawnFrames) {
    Sandbox box;
    box.start();
    wipe_to(box.spawn("block", {}), 6);
    box.run(16);
    EXPECT_EQ(box.game.draw_list().overlay.size(), 11U * 24)
        << "the middle column is yet to come, the outermost is off the screen";
    box.run();
    ASSERT_EQ(box.game.draw_list().overlay.size(), 13U * 24);
    const Circle first = std::get<drawn::Disc>(box.game.draw_list().overlay[0]).circle;
    EXPECT_EQ(first.centre, (Vec2{552, 24}));
    EXPECT_EQ(first.radius, 1);
    // 16 + 1 + 51 = 68 steps: 67 frames are drawn, and the step after them changes the room.
    EXPECT_EQ(box.run_until([&] { return box.room().name() == "room_2"; }), 51);
}

TEST(Wipes, TheFadeToBlackLeavesForItsTargetAfter31Steps) {
    Sandbox box;
    box.start();
    // The cast to a reference throws std::bad_cast if the spawned instance is no Wipe, so a wrong
    // class fails right here.
    dynamic_cast<Wipe&>(box.spawn("back_out_end_square", {})).room_go_to = 6;
    EXPECT_EQ(box.run_until([&] { return box.room().name() == "room_2"; }), 31);
}

TEST(Wipes, TheOpeningWipeShowsAnInterstitialOnlyWhenOneIsDue) {
    struct Case {
        const char* what;
        double seconds;
        bool ads_on;
        bool run_ads;
        double network;
        int shown;
    };
    // From the third case on, 500 lies far above the limit of 120, so that nothing but the named
    // condition can hold the interstitial back.
    for (const Case& c :
         {Case{"due", 121, true, true, 1, 1}, Case{"too early", 120, true, true, 1, 0},
          Case{"interstitials off", 500, false, true, 1, 0}, Case{"all ads off", 500, true, false, 1, 0},
          Case{"loaded on another network", 500, true, true, 3, 0},
          Case{"no such network", 500, true, true, 4, 0}}) {
        const FakeServices fakes;
        Sandbox box({}, fakes);
        box.start();
        box.globals.Ads_count = c.seconds;
        box.globals.Ads = c.ads_on;
        box.globals.run_ads = c.run_ads;
        box.globals.Ads_NetWork = c.network;
        box.spawn("back_out_begin", {});
        EXPECT_EQ(fakes.ads->interstitials_shown + fakes.facebook_ads->interstitials_shown, c.shown)
            << c.what;
        // The count starts over when an interstitial was shown. A refusal leaves it as it was, so
        // the time gathered so far is not lost.
        EXPECT_EQ(box.globals.Ads_count, c.shown ? 0 : c.seconds) << c.what;
        EXPECT_EQ(fakes.facebook_ads->has_interstitial, c.network == 3) << c.what;
        EXPECT_EQ(box.run_until([&] { return box.count("back_out_begin") == 0; }), 100);
        EXPECT_TRUE(fakes.ads->has_interstitial) << c.what;
    }
}

TEST(Kinds, EveryKindHasTheClassThatItsParentsPromise) {
    const Sandbox box;
    for (const auto& [name, kind] : box.catalog.kinds()) EXPECT_NO_THROW(kind->make()) << name;
}

}  // namespace driftpop
