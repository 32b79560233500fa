/*
 * Opens chests at the hero's feet and checks what is saved, uploaded and drawn. One listener
 * stands in for both the cloud and the analytics, so a test can compare the uploaded text with the
 * store. A chest is known by its position, so x 200 on the floor at 400 gives the key
 * chest_200400, and writing that key beforehand makes an opening a later one.
 */
#include <gtest/gtest.h>

#include "baked/hero.hpp"
#include "baked/pickups.hpp"
#include "baked/sounds.hpp"
#include "support/level.hpp"

namespace driftpop {
namespace {

struct Listener : CloudSave, Analytics {
    int upload(std::string_view /*description*/, std::string_view text) override {
        uploads.emplace_back(text);
        return no_request;
    }
    void send_event(std::string_view name, std::string_view, std::string_view, std::string_view) override {
        if (name == "room_1_Chest") ++openings;
    }

    std::vector<std::string> uploads;
    int openings = 0;
};

struct ChestTest : testing::Test {
    void open(std::string_view marker, double x) {
        level.spawn(marker, {x, Level::floor});
        ASSERT_GT(level.run_until([&] { return level.count("chest") == 0; }), 0);
    }
    /// In overlay pixels.
    double bar_length() const {
        const drawn::Image& bar = *level.shown(pic::sprite41911);
        // The shader position is the right end of the filled part, so taking off the bar's left
        // edge gives its length.
        return *bar.style.shader_postion_x - bar.at.x;
    }

    // Has to be declared before level, whose initialiser uses it; members are set up in the order
    // of their declaration.
    std::shared_ptr<Listener> outside = std::make_shared<Listener>();
    Level level{{200, Level::floor}, "", {}, {.analytics = outside, .cloud = outside}};
    Store& store = level.game.store;
};

TEST_F(ChestTest, AFirstOpeningIsSavedWholeBeforeItIsUploaded) {
    open("char_chest_41", 200);
    EXPECT_EQ(store.read("chest_200400"), 1);
    EXPECT_EQ(store.read("9c_unlock"), 2);
    EXPECT_EQ(store.read("room_1_chestnumb"), 1);
    // The upload equals the final text of the store, so no write may come after it.
    EXPECT_EQ(outside->uploads, std::vector{*store.text()});
}

TEST_F(ChestTest, ALaterOpeningOnlyPlays) {
    store.write("chest_200400", 1);
    const auto save = store.text();
    level.spawn("char_chest_31", {200, Level::floor});
    EXPECT_EQ(level.first("chest")->picture, &pic::sprite1292);
    level.run_until([&] { return level.count("chest_ex") == 1; });

    EXPECT_EQ(level.count("chest") + level.count("chest_draw_gui"), 0);
    EXPECT_EQ(level.heard(snd::s_medal), 1);
    EXPECT_EQ(outside->openings, 1);
    // The text of the whole store is compared, so a change to any key would show.
    EXPECT_EQ(store.text(), save);
    EXPECT_TRUE(outside->uploads.empty());
}

TEST_F(ChestTest, TheBannerFillsOnFromTheEarlierPoints) {
    open("char_chest_2x91", 200);
    // It drops and settles in 11 frames, fills in 11 more, holds for 100 and leaves in 9.
    EXPECT_EQ(level.run_until([&] { return level.count("chest_draw_gui") == 0; }), 131);

    // At 204 this chest has a key of its own and counts as a first opening.
    open("char_chest_add_1x21", 204);
    level.run(10);
    // The bar starts at the 2 points from before, 11.1 long, and grows to 3 points, 16.65, within
    // the next six frames.
    EXPECT_NEAR(bar_length(), 2 * 5.55, 1e-9);
    level.run(6);
    EXPECT_NEAR(bar_length(), 3 * 5.55, 1e-9);
    EXPECT_EQ(level.shown(pic::sprite4191)->frame, 1);
    EXPECT_TRUE(level.shown(pic::c_idle_2));
    EXPECT_EQ(store.read("2c_unlock"), 3);
}

}  // namespace
}  // namespace driftpop
