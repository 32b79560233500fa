/*
 * Opens the pause, level failed and controls editor overlays over a running level, and works them
 * by key, touch and pad. The overlays ignore keys for some frames after opening, so the tests run
 * on before they tap. Fake services record adverts, consent forms and analytics, and feed results
 * in through the level's input. What an overlay saves is read back from the store, whose version
 * number shows how many writes were made.
 */
#include <gtest/gtest.h>

#include "baked/overlays.hpp"
#include "baked/sounds.hpp"
#include "core/music.hpp"
#include "hero/movement_keys.hpp"
#include "support/fake_services.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

// The invulnerable time is cleared as well, since it could keep the hit from taking the single
// heart left. The next frame deals with the death.
void lose_last_heart(Level& level) {
    level.globals.char_hp.set(1);
    level.globals.char_hit_delay = 0;
    level.hero->death = true;
    level.run();
}

// Held for one frame and released for one, so the next call counts as a new press.
void press_pad(Level& level, int slot, int button) {
    level.input.pads[slot].buttons = pad_button::bit(button);
    level.run();
    level.input.pads[slot].buttons = 0;
    level.run();
}

}  // namespace

TEST(Pause, FreezesTheLevelAndLetsItGoOnWhereItStood) {
    Level level;
    // Jump leaves him in the air and moving, so both his place and his speed can show whether he
    // is frozen.
    level.run(10, "K");
    level.touch({1080, 30});
    const Vec2 frozen = level.hero->position();
    const Vec2 velocity = level.hero->body().velocity();
    const double writes = level.game.store.read("version");
    level.run(9);
    level.run(1, "X");
    level.run(100, "D");
    EXPECT_EQ(level.count("game_pause"), 1) << "the tenth step is too early for a key";
    EXPECT_EQ(level.hero->position(), frozen);
    EXPECT_EQ(level.hero->body().velocity(), velocity);

    level.globals.coins.set(12);
    // Overlay places are scaled by 3 to touch pixels, and 20 more lands inside the button: 256 * 3
    // + 20 = 788 across and 27 * 3 + 20 = 101 down.
    level.touch({(88 + 168) * 3 + 20, 27 * 3 + 20});
    EXPECT_EQ(level.run_until([&] { return level.hero->is_awake(); }), 10);
    // He has gone on rising, so the speed he had before the pause came back with him.
    EXPECT_LT(level.hero->y, frozen.y);
    EXPECT_EQ(level.count("char_keep_secret"), 0);
    EXPECT_EQ(level.game.store.read("coins"), 12);
    EXPECT_EQ(level.game.store.read("version"), writes + 3);
}

TEST(Pause, SwitchesTheSoundAsksForConsentAndLeavesForTheMap) {
    const FakeServices fakes;
    Level level({200, Level::floor}, "", {}, fakes);
    switch_music(level.game, song::forest, 1, SetGain::always);
    level.tap("0");
    level.run(11);
    level.tap("V");
    level.tap("C");
    level.tap("C");
    EXPECT_EQ(std::get<mixer::SetMusicGain>(level.mixed.back()).gain, 0.6);
    EXPECT_EQ(level.heard(snd::s_char_menu_click_1), 1);

    // Earlier steps may already have shown a form, so the count is taken as a difference. The two
    // taps, one outside the EEA and one inside it, must add just one.
    const int forms = fakes.google->forms_shown;
    level.tap("E");
    fakes.google->in_eea = true;
    level.tap("E");
    EXPECT_EQ(fakes.google->forms_shown, forms + 1);
    AsyncResult failed = consent_result("PERSONALIZED");
    failed.entries.emplace_back("error", "offline");
    // All three arrive in one frame. The failed result names personalised adverts and the last has
    // an unknown status, and neither may replace the refusal that came first.
    level.input.results = {consent_result("NON_PERSONALIZED"), failed, consent_result("UNKNOWN")};
    level.run();
    EXPECT_EQ(fakes.google->personalised, false);
    EXPECT_EQ(level.game.store.read_or("ConsentSetAllowPersonalizedAds", -1), 0);

    level.tap("Z");
    EXPECT_FALSE(level.globals.music_song);
    EXPECT_EQ(level.game.store.read_or("sfx", -1), 0);
    EXPECT_GT(level.run_until([&] { return level.room().name() == "world_map"; }), 0);
}

TEST(Pause, LetsTheHiddenIconsRestAndTheKeySevenOpenTheTerms) {
    // Addresses are appended, so the final text also shows whether a page was opened twice.
    struct KeptPages : System {
        void open_address(std::string_view url) override { opened += url; }
        std::string opened;
    };
    const auto pages = std::make_shared<KeptPages>();
    Level level({200, Level::floor}, "", {}, {.system = pages});
    level.globals.ads_term_url = "T";
    level.touch({1080, 30});
    level.run(11);
    ASSERT_EQ(level.count("game_pause"), 1);
    // These icons belong to the level under the overlay. The second is the one that opened the
    // pause and must not act again while it is open.
    for (const Vec2 icon : {Vec2{974, 30}, Vec2{1080, 30}}) level.touch(icon);
    EXPECT_EQ(pages->opened, "");
    EXPECT_EQ(level.count("game_pad"), 0);
    level.tap("7");
    EXPECT_EQ(pages->opened, "T");
}

TEST(Pause, AndTheEditorLeaveAFingerThatRestsOnAKeyHoldingIt) {
    // Both keys are tried under both overlays. The sound tells when the key has acted, as a count
    // of positions or shots would be harder to read.
    const struct {
        KeyCode key;
        const Sound& acted;
        const char* opener;
        const char* closer;
    } cases[] = {
        {jump_key, snd::s_bouble_jump, "0", "X"},
        {shoot_key, snd::s_bouble_shot, "0", "X"},
        {jump_key, snd::s_bouble_jump, "7", "Z"},
        {shoot_key, snd::s_bouble_shot, "7", "Z"},
    };
    for (const auto& [key, acted, opener, closer] : cases) {
        Level level;
        // The area comes from the level's own layout, so the finger hits the key wherever that
        // layout puts it.
        const Rect area = KeyLayout(level.globals).touch_area(key);
        level.input.touches = {{area.x + area.width / 2, area.y + area.height / 2}};
        // The finger stays down from here until the overlay has closed, and 120 frames of holding
        // give a single action.
        level.run(120);
        ASSERT_EQ(level.heard(acted), 1) << key << opener;
        level.tap(opener);
        level.run(11);
        level.tap(closer);
        ASSERT_GT(level.run_until([&] { return level.hero->is_awake(); }), 0) << key << opener;
        level.run(60);
        EXPECT_EQ(level.heard(acted), 1) << key << opener << ": the same finger acted again";
        // Lifting the finger for 30 frames ends the hold, so the same spot then counts as a new
        // touch.
        level.input.touches.clear();
        level.run(30);
        level.input.touches = {{area.x + area.width / 2, area.y + area.height / 2}};
        level.run(30);
        EXPECT_EQ(level.heard(acted), 2) << key << opener << ": a new touch acts";
    }
}

TEST(LevelFailed, OnTheDesktopRevivesEveryTimeWithTwoHearts) {
    Level level;
    // The second round shows that a revival on the desktop is not used up by the first.
    for (int death = 0; death < 2; ++death) {
        lose_last_heart(level);
        // Both taps come too early and must be dropped, not kept for later. After the wait the
        // same Y revives him.
        level.tap("Y");
        level.tap("0");
        level.run(100);
        EXPECT_EQ(level.count("game_retry"), 1) << "keys do nothing during the wait";
        level.tap("Y");
        ASSERT_GT(level.run_until([&] { return !level.hero->is_parked(); }), 0);
        EXPECT_EQ(level.hearts(), 2);
        EXPECT_EQ(level.count("game_retry") + level.count("char_death"), 0);
    }
}

TEST(LevelFailed, OpensAndRestartsEvenWhenHeDiedOutsideEveryZone) {
    Level level;
    level.hero->move_to({200, -400});
    lose_last_heart(level);
    level.run(120);
    level.tap("G");
    // Frame 0 belongs to a room that has just been started, which tells a restart from a revival.
    EXPECT_GT(level.run_until([&] { return level.room().frame() == 0; }, 100), 0);
}

TEST(LevelFailed, RevivesAlthoughTheCameraWasReleasedWhileHeWasDead) {
    Level level({900, Level::floor});
    lose_last_heart(level);
    level.globals.camera_stop = false;  // as the end of a boss's introduction does
    level.run(120);
    level.tap("Y");
    EXPECT_GT(level.run_until([&] { return !level.hero->is_parked(); }), 0);
}

TEST(LevelFailed, OnAPhoneRevivesOnceForAWatchedVideoAndThenOnlyRestarts) {
    const FakeServices fakes;
    Level level({200, Level::floor}, "", Device::phone(2208, 1152), fakes);
    // Worked out like the other overlay buttons: 195 * 3 + 40 = 625 across and 72 * 3 + 30 = 246
    // down.
    const Vec2 video_button{(136 + 59) * 3 + 40, (48 + 24) * 3 + 30};
    lose_last_heart(level);
    level.run(120);
    EXPECT_TRUE(level.shown(pic::spr_video_ready));
    level.touch(video_button);
    EXPECT_EQ(fakes.ads->videos_shown, 1);
    // The same video is reported twice in one frame and must still give one revival and one
    // analytics event.
    level.input.results = {ad_result("rewardedvideo_watched"), ad_result("rewardedvideo_watched")};
    level.run();
    EXPECT_EQ(level.count("char_respawn"), 1);
    level.run_until([&] { return !level.hero->is_parked(); });
    EXPECT_EQ(fakes.analytics->events,
              (std::vector<std::string>{"room_1_level_failed", "room_1_video_watched"}));

    lose_last_heart(level);
    level.run(120);
    // The one video has been used, so this touch only plays the error sound and shows no other.
    level.touch(video_button);
    EXPECT_EQ(fakes.ads->videos_shown, 1);
    EXPECT_EQ(level.heard(snd::s_char_menu_click_error), 1);
    level.tap("G");
    level.tap("H");
    level.run(70);
    EXPECT_EQ(level.room().name(), "room_1");
    // A frame count below 10 after a run of 70 shows that the room was started again late in that
    // run.
    EXPECT_LT(level.room().frame(), 10);
    EXPECT_EQ(level.hearts(), 3);
}

TEST(ControlsEditor, MovesAKeyAndBindsButtonsOfTheChosenPad) {
    Level level;
    level.input.pads[1] = {true, "First pad"};
    level.input.pads[3] = {true, "A pad with a very long name"};
    level.tap("70");
    EXPECT_EQ(level.count("game_pause"), 0);
    level.run(9);
    // The finger moves 20 a frame over eleven frames and drags the key along with it.
    for (double x = 200; x <= 400; x += 20) {
        level.input.touches = {{x, 500}};
        level.run();
    }
    level.input.touches.clear();

    level.tap("2");
    EXPECT_TRUE(level.shows_text("A pad with a ve"));
    level.tap("4");
    EXPECT_TRUE(level.shows_text("Press GamePad"));
    press_pad(level, 3, pad_button::left);
    EXPECT_EQ(level.heard(snd::s_char_menu_click_error), 1) << "that one runs left";
    // The refused button leaves the binding open to another try, so the key is tapped again.
    level.tap("4");
    // Pad 1 is connected but not the chosen one, so its button must not be bound. The next press
    // comes from pad 3 and is.
    press_pad(level, 1, pad_button::start);
    press_pad(level, 3, pad_button::trigger_left);
    EXPECT_TRUE(level.shows_text("Shoulder LB"));

    const Store& store = level.game.store;
    const double writes = store.read("version");
    level.tap("Z");
    level.run(15);
    EXPECT_EQ(store.read("version"), writes + 9);
    EXPECT_EQ(store.read("gamepad_num"), 3);
    EXPECT_EQ(store.read("gamepad_jump"), 32775);
    EXPECT_EQ(store.read("button_Dx"), 368);

    level.input.touches = {{200, 500}};
    level.run(5);
    // The old place of the key no longer moves him. The new one does: five frames at 1.2 make 6.
    EXPECT_NEAR(level.hero->x, 200, 0.01);
    level.input.touches = {{400, 500}};
    level.run(5);
    EXPECT_NEAR(level.hero->x, 206, 0.01);
}

TEST(ControlsEditor, RestoresTheDefaultLayoutAndForgetsAnUnpluggedPad) {
    Level level;
    level.globals.button_Jx1 = 500;
    level.input.pads[2] = {true, "Pad"};
    level.tap("7");
    level.run(9);
    // The pad goes while the editor is open, so the editor has to notice it without being opened
    // again.
    level.input.pads[2] = {};
    level.tap("3");
    EXPECT_TRUE(level.shows_text("Not Detected!"));
    EXPECT_FALSE(level.shows_text("Press GamePad"));
    level.tap("XZ");
    EXPECT_EQ(level.game.store.read("button_Jx"), 168);
    EXPECT_EQ(level.game.store.read("gamepad_num"), 0);
}

}  // namespace driftpop
