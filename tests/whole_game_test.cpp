/*
 * Plays the game from its first screen onward with touches, taps and recorded keys, then checks
 * what the store holds. The fixture's steps must run in order: the policy screens, the start
 * screen, and then one won level after another from the world map. A step that changes rooms
 * asserts where it arrives, so the next one starts from a known place. The second test takes the
 * same way in while changes to files are refused.
 */
#include "core/room_numbers.hpp"
#include "dev/recording.hpp"
#include "frontend/screens.hpp"

namespace driftpop {
namespace {

/// A player who has nothing but keys and a finger.
struct WholeGame : Screens {
    // A fatal assertion leaves just the function it stands in, so callers wrap these steps in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void pass_the_first_start() {
        ASSERT_NO_FATAL_FAILURE(pass_the_policy_screens());
        run(90);
        touch({500, 300});
        ASSERT_TRUE(arrives_in("world_map"));
    }

    void pass_the_policy_screens() {
        game.enter("boot");
        ASSERT_TRUE(arrives_in("room_policy"));
        run(60);
        tap("3");  // accept
        run(60);
        tap("6");  // confirm the age
        ASSERT_TRUE(arrives_in("start_screen"));
    }

    // Starts and ends on the world map, so that wins can follow one another. The room's name also
    // picks the recording, whose keys are played frame by frame until they run out.
    void win(int level) {
        const std::string name = room_name(room_number::of_level(level));
        run(160);  // for the walker to reveal the node
        tap_node("map_" + std::to_string(level));
        ASSERT_TRUE(arrives_in(name));
        Playback keys(read_recording(source_path("tests/playthroughs/" + name + ".keys")));
        while (!keys.finished()) game.frame(keys.next());
        ASSERT_TRUE(arrives_in("world_map"));
    }

    void answer_rate_prompt(std::string_view key) {
        run(20);
        tap(key);
    }
};

}  // namespace

TEST_F(WholeGame, CanBePlayedFromTheFirstStartToTheLastCharacter) {
    game.records_drawing = false;
    ASSERT_NO_FATAL_FAILURE(pass_the_first_start());
    for (int level = 1; level <= level_count; ++level) {
        ASSERT_NO_FATAL_FAILURE(win(level)) << "level " << level;
        ASSERT_EQ(count("obj_rate_game"), level == 2 || level == 10 ? 1 : 0) << "level " << level;
        if (level == 2) answer_rate_prompt("N");
        if (level == 10) answer_rate_prompt("Y");
    }

    const Store& save = game.store;
    // The prompt came twice, and one page was opened: "N" after level 2 must open none.
    EXPECT_EQ(outside->pages, std::vector<std::string>{"store"});
    EXPECT_EQ(save.read("star"), 31);
    for (int level = 1; level <= level_count; ++level) {
        EXPECT_TRUE(save.has("room_" + std::to_string(level) + "_step")) << level;
    }
    for (int character = 1; character <= 9; ++character) {
        EXPECT_EQ(save.read(std::to_string(character) + "c_unlock"), 20) << character;
    }

    // Read before the purchase, so that the check below sees just the price of 500, whatever the
    // levels earned.
    const double earned = save.read("coins");
    tap("X");
    ASSERT_TRUE(arrives_in("character_room"));
    for (const char* key : {"1", "N", "S"}) tap(key);  // buy, browse back from the first to the last, select
    ASSERT_TRUE(arrives_in("world_map"));
    EXPECT_TRUE(save.has("fairy_1"));
    EXPECT_EQ(save.read("coins"), earned - 500);
    EXPECT_EQ(save.read("char_select"), 9);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(WholeGame, PlaysOnInAFolderThatTakesNoChangeAndSaysOnceWhy) {
    constexpr std::string_view notice = "Your progress cannot be saved.";
    files.change_error = "Read-only file system";
    ASSERT_NO_FATAL_FAILURE(pass_the_policy_screens());
    run(90);
    EXPECT_TRUE(shows_text(notice));
    EXPECT_TRUE(shows_text("lib.so: Read-only file system"));
    touch({500, 300});
    run(30);
    EXPECT_FALSE(shows_text(notice));
    EXPECT_EQ(room().name(), "start_screen") << "the tap that closes the notice starts nothing";
    touch({500, 300});
    ASSERT_TRUE(arrives_in("world_map"));
    ASSERT_NO_FATAL_FAILURE(win(1));
    EXPECT_EQ(game.store.read("room_1_unlock"), 1);
    EXPECT_EQ(count("save_notice"), 0) << "said once";

    tap("X");
    ASSERT_TRUE(arrives_in("character_room"));
    tap("S");  // the first hero is there to be chosen
    ASSERT_TRUE(arrives_in("world_map"));
    EXPECT_EQ(game.store.read("char_select"), 1);
    // The store answered the reads above although no text reached the files.
    EXPECT_TRUE(files.texts.empty());
}

}  // namespace driftpop
