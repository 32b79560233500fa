/*
 * Drives the world map through play: winning levels, dragging the view, opening menus and leaving.
 * Progress lives in the store under two keys per level: _unlock, with which a level counts as won,
 * and _step, which the map writes itself when it reveals that node after a win. Tests write these
 * keys, open the map and watch the dots, the view and the saved values.
 */
#include <algorithm>

#include "baked/frontend.hpp"
#include "core/music.hpp"
#include "frontend/screens.hpp"

namespace driftpop {
namespace {

struct Map : Screens {
    int popped_dots() {
        // A dot counts as popped once it has left frame 0; three dots belong to each step between
        // nodes.
        return static_cast<int>(
            std::ranges::count_if(all("space_step"), [](Instance* dot) { return dot->frame() > 0; }));
    }
    double view_middle() { return room().view.x + room().view.width / 2; }
    void hold_finger_at(double units) {
        // Turns room units into overlay units. The touch stays in input after the frame, so
        // lifting the finger takes input.touches.clear().
        input.touches = {{units * game.overlay_size.x / room().view.width, 120}};
        run();
    }
    void win_up_to(int last) {
        for (int level = 1; level <= last; ++level) {
            const std::string name = "room_" + std::to_string(level);
            save({name + "_step", name + "_unlock"});
        }
    }
};

TEST_F(Map, LeadsFromTheTitleIntoALevelAndBackToTheNextNode) {
    start(R"(size = [368, 192]
             level = true
             sketch = [{ at = [0, 8], floor = true, rows = "...S......E\n#######################" }])");
    open("start_screen");
    run(90);
    touch({500, 300});
    ASSERT_TRUE(arrives_in("world_map"));
    tap_node("map_2");
    EXPECT_TRUE(globals.gui_controll);
    tap_node("map_1");
    ASSERT_TRUE(arrives_in("room_1"));
    ASSERT_GT(run_until([&] { return room().name() == "world_map"; }, 1500, "D"), 0);

    EXPECT_FALSE(game.store.has("room_2_step"));
    // The step key is missing on arrival and is written by the map more than 50 frames later.
    ASSERT_GT(run_until([&] { return game.store.has("room_2_step"); }), 50);
    EXPECT_EQ(globals.music_title, song::world_map);
    run(40);
    EXPECT_EQ(popped_dots(), 3);
    EXPECT_EQ(count("object8071_active"), 0);
    tap_node("map_2");
    EXPECT_TRUE(arrives_in("room_2"));
}

TEST_F(Map, EveryWinPopsAllDotsUpToTheNextNodeAndRevealsIt) {
    for (int level = 1; level < 30; ++level) {
        // Only the win is written here; the step of each later node comes from the map's run in
        // the pass before.
        save({"room_" + std::to_string(level) + "_unlock"});
        open("world_map");
        EXPECT_EQ(popped_dots(), 3 * (level - 1));
        run(140);
        EXPECT_EQ(popped_dots(), 3 * level);
        ASSERT_TRUE(game.store.has("room_" + std::to_string(level + 1) + "_step")) << level;
    }
    save({"room_30_unlock"});
    open("world_map");
    run(60);
    EXPECT_EQ(count("object8071_active"), 0);
    EXPECT_EQ(room().view.right(), 1776 - 32);
}

TEST_F(Map, TheConsentButtonWarnsAPlayerWhoGaveAnAgeUnder16) {
    fakes.google->in_eea = true;
    open("world_map");
    tap("Z");
    run(11);
    for (const int age : {16, 15}) {
        globals.UserAge = age;
        tap("E");
        EXPECT_EQ(outside->messages.size(), age < 16 ? 1U : 0U);
    }
}

TEST_F(Map, OpensOnTheNewestPartOfThePath) {
    win_up_to(12);
    open("world_map");
    EXPECT_EQ(view_middle(), first("map_12")->x);
    // With the next step saved as well, all 12 * 3 = 36 dots start popped and no reveal is left to
    // run.
    save({"room_13_step"});
    open("world_map");
    EXPECT_EQ(view_middle(), first("map_13")->x);
    EXPECT_EQ(popped_dots(), 36);
    run(60);
    EXPECT_EQ(count("object8071_active"), 0);
}

TEST_F(Map, ANodeShowsItsStarAndChestsBobsAndLightsUpUnderTheMouse) {
    save({"room_1_star"});
    // An absurdly large count must still come out as frame 3 below.
    game.store.write("room_1_chestnumb", 1e30);
    open("world_map");
    Instance& node = *first("map_1");
    const double rest = node.y;
    input.hover = on_screen(node.position());
    run();
    EXPECT_EQ(node.frame(), 2);
    EXPECT_TRUE(shown(pic::sprite436));
    EXPECT_EQ(shown(pic::sprite435)->frame, 3);
    input.hover = on_screen(first("map_2")->position());
    run();
    EXPECT_EQ(node.frame(), 1);
    EXPECT_EQ(first("map_2")->frame(), 0);

    double furthest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        run();
        furthest = std::max(furthest, std::abs(node.y - rest));
    }
    EXPECT_NEAR(furthest, 2.5, 0.2);
}

TEST_F(Map, AFlickGlidesOnAndAnEndSpringsBack) {
    open("world_map");
    hold_finger_at(100);
    hold_finger_at(99.7);
    // A move of 0.3 is too small to drag the view. The next one is measured from the first touch,
    // so 100 - 92.6 = 7.4 moves it from 32 to 39.4.
    EXPECT_EQ(room().view.x, 32);
    hold_finger_at(92.6);
    EXPECT_NEAR(room().view.x, 39.4, 1e-6);
    input.touches.clear();
    run(20);
    // The glide starts from the last shift of 7.4 and loses 1 each frame until 0.4 is left.
    EXPECT_NEAR(room().view.x, 39.4 + 6.4 + 5.4 + 4.4 + 3.4 + 2.4 + 1.4 + 0.4, 1e-6);

    hold_finger_at(20);
    hold_finger_at(200);
    run(5);
    // The finger can pull the view past its resting place of 32 but not below 0; letting go
    // returns it.
    EXPECT_EQ(room().view.x, 0);
    input.touches.clear();
    run(20);
    EXPECT_EQ(room().view.x, 32);
}

TEST_F(Map, ANewTouchElsewhereStopsAGlideWithoutAJump) {
    open("world_map");
    hold_finger_at(100);
    hold_finger_at(85);
    input.touches.clear();
    run(3);
    const double caught_at = room().view.x;
    hold_finger_at(20);
    run(5);
    // The finger came down 65 units from where the last one left, yet the view neither shifts by
    // that distance nor glides on.
    EXPECT_EQ(room().view.x, caught_at);
}

TEST_F(Map, TheSongStaysOffOnTheWayToTheTitleAndPlaysAgainOnReturn) {
    for (const bool by_menu : {false, true}) {
        open("world_map");
        run();
        if (by_menu) {
            tap("Z");
            run(11);
        }
        tap(by_menu ? "5" : "<");
        run(20);
        EXPECT_FALSE(globals.gui_controll);
        ASSERT_TRUE(arrives_in("start_screen"));
        EXPECT_FALSE(globals.music_song);
        game.enter("world_map");
        run();
        EXPECT_TRUE(globals.music_song);
    }
}

TEST_F(Map, TheSettingsMenuHoldsTheMapAndSavesWhenClosed) {
    open("world_map");
    touch({1070, 30});
    run(11);
    tap_node("map_1");
    tap("C");
    tap("6");
    EXPECT_FALSE(globals.music);
    // The music is switched off at once, but the choice is saved only when the menu closes.
    EXPECT_FALSE(game.store.has("music"));
    EXPECT_EQ(outside->pages, std::vector<std::string>{"privacy"});

    tap("45");  // the exit key wins
    run(10);
    EXPECT_EQ(game.store.read_or("music", 1), 0);
    EXPECT_TRUE(globals.gui_controll);
    EXPECT_EQ(count("game_setting") + count("back_out_end_room_go_to"), 0);
}

TEST_F(Map, TheRatePromptComesOnceWhenAskedForAndOnlyYesIsSaved) {
    open("world_map");
    globals.rate_game = true;
    game.enter("world_map");
    EXPECT_FALSE(globals.rate_game || globals.gui_controll);
    run(8);
    tap("N");
    run(10);
    EXPECT_TRUE(globals.gui_controll);
    EXPECT_FALSE(game.store.has("rate"));

    tap("Q");
    run(8);
    touch({600, 320});
    EXPECT_EQ(game.store.read("rate"), 1);
    // Yes is saved at once, while the store page opens only within the next 10 frames.
    EXPECT_TRUE(outside->pages.empty());
    run(10);
    EXPECT_EQ(outside->pages, std::vector<std::string>{"store"});
}

}  // namespace
}  // namespace driftpop
