/*
 * Runs the two screens of a first start, the policy page and the age gate, by tapping their keys
 * in a sandbox.
 */
#include <gtest/gtest.h>

#include "support/sandbox.hpp"

namespace driftpop {

TEST(PolicyScreen, OpensItsPagesOnlyWhileItRests) {
    struct KeptPages : System {
        void open_address(std::string_view url) override { opened += url; }
        std::string opened;
    };
    const auto pages = std::make_shared<KeptPages>();
    Sandbox box({}, {.system = pages}, {.ads_privacy_url = "P", .ads_term_url = "T"});
    box.game.skip_boot_and_enter("room_policy");
    box.run(42);
    // Key 1 opens P and key 2 opens T. The first 1 comes before the screen rests and the last 2
    // after the 3 has closed it, so only the taps between them count: T, P, P.
    for (const char* key : {"1", "2", "1", "1", "3", "2"}) box.tap(key);
    EXPECT_EQ(pages->opened, "TPP");
    EXPECT_EQ(box.run_until([&] { return box.count("obj_age") == 1; }), 17);
    EXPECT_FALSE(box.game.store.has("UserAge"));
}

TEST(AgeGate, WrapsRoundAndSavesTheConfirmedAgeOnce) {
    Sandbox box;
    box.start();
    box.spawn("obj_age", {});
    box.run(25);
    // Five taps lead from 16 to 21, shown as 20+. The next wraps to 1, and key 4 goes back to 21.
    for (int age = 16; age < 21; ++age) box.tap("5");
    EXPECT_TRUE(box.shows_text("20+"));
    box.tap("5");
    EXPECT_TRUE(box.shows_text("1"));
    box.tap("4");

    const double writes = box.game.store.read("version");
    for (const char* key : {"6", "4", "6"}) box.tap(key);
    EXPECT_EQ(box.game.store.read("UserAge"), 21);
    // The counter grows with each write, so one step proves that the second 6 saved nothing.
    EXPECT_EQ(box.game.store.read("version"), writes + 1);
    EXPECT_EQ(box.run_until([&] { return box.count("back_out_end_room_go_to") == 1; }), 5);
}

}  // namespace driftpop
