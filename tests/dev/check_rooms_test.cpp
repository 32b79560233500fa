/*
 * Builds room files as text, parses them and looks at the findings that the checks return. The
 * text starts with a sound level, and a test appends pieces to it. room() parses the whole,
 * findings() surveys it and runs check_level, and mentions() searches the messages. The sound
 * level itself must yield nothing, or its own findings would mix with those of a fault. Pieces are
 * stamped in the order of the text, so a later one can carve away or cover what an earlier one put
 * there.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "dev/check/needs.hpp"
#include "dev/check/rules.hpp"
#include "dev/check/whole_game.hpp"
#include "engine/room_file.hpp"
#include "hero/hazard.hpp"

namespace driftpop::check {
namespace {

/// A hall of 196 x 20 cells in rock, with its floor in row 80 and all that a level has to hold.
constexpr std::string_view sound_level = R"(
[[fill]]
with = "."
rect = [2, 60, 196, 20]
[[fill]]
with = "o"
rect = [4, 61, 50, 2]
[[sketch]]
at = [4, 79]
legend = { c = "char_chest_31", "*" = "star" }
rows = "S.c.c.c.*.E"
)";

// Returns one [[place]] table. The text in more lands right beneath its keys, so it can add keys
// such as offset or facing to this table, or open another one. The line end at the close lets
// results be joined with +.
std::string place(std::string_view kind, int column, int row, std::string_view more = "") {
    return fmt::format("[[place]]\nkind = '{}'\ncell = [{}, {}]\n{}\n", kind, column, row, more);
}

// The rect is text for column, row, width and height in cells: "20, 80, 3, 10" covers columns 20
// to 22 and rows 80 to 89.
std::string fill(char with, std::string_view rect, std::string_view more = "") {
    return fmt::format("[[fill]]\nwith = '{}'\nrect = [{}]\n{}\n", with, rect, more);
}

// googletest makes a new fixture for each test, so the assets are loaded once per test and shared
// by the rooms within it.
class CheckRooms : public testing::Test {
protected:
    // At 16 to a cell, 3200 x 1440 gives 200 x 90 cells, solid rock until a fill opens them. keys
    // goes in before the first table, because a key that follows a table header belongs to that
    // table. The name matters beyond the messages: under room_10 the level is checked as a boss
    // level.
    std::shared_ptr<const RoomData> room(std::string_view more, std::string_view keys = "",
                                         const std::string& name = "room_1") const {
        const std::string text = fmt::format(
            "size = [3200, 1440]\nlevel = true\nbare = true\nbase = '#'\n{}{}{}", keys, sound_level, more);
        return std::make_shared<const RoomData>(parse_room(text, name, assets.catalog()));
    }

    // The Survey ends with this call, while the findings are strings of their own and outlast it.
    Findings findings(std::shared_ptr<const RoomData> data) const {
        Survey level(assets, std::move(data));
        return check_level(level);
    }

    // Part of a message is enough. Choose a part that no other finding could contain, or a test
    // may pass on the wrong one.
    static bool mentions(const Findings& findings, std::string_view text) {
        return std::ranges::any_of(findings,
                                   [&](const std::string& one) { return one.find(text) != one.npos; });
    }

    const Assets assets;
};

TEST_F(CheckRooms, FindsNothingInASoundLevel) {
    // Many of these pieces have a counterpart among the faults of the next test: here the partner,
    // the stop or the free space is present, there it is missing. The ferries show the arithmetic.
    // A stop in the last cell but one of the ditch halts the ferry 12 short of the bank, so an
    // offset of 12 docks it flush, and one of -8 leaves 12 + 8 = 20.
    const std::string furnished =
        fill('~', "20, 80, 3, 10") +  // a pit without a floor
        fill('.', "24, 0, 2, 60") + "[[place]]\nkind = 'block'\nrect = [0, -1, 200, 1]\n" +
        place("trap_saw_go_left", 40, 70) + place("trap_saw_go_right", 40, 74) + fill('|', "34, 70, 1, 1") +
        fill('|', "46, 70, 1, 1") + place("trap_knockA", 50, 76) + place("block_knock", 54, 79) +
        place("trap_knockA_slaveA", 54, 79) + place("trap_ball_delete", 58, 60) +
        place("trap_ball_up", 58, 61, "offset = [0, 4]") + place("trap_block_down_delete", 61, 60) +
        place("trap_block_down", 60, 70) + place("trap_crusher", 64, 60) +
        place("trap_crusher_delay", 66, 60) + place("obj_spider_make", 70, 60) +
        place("obj_crapy_make", 72, 60) + place("obj_crapy_make1", 72, 79) + place("obj_dog", 74, 79) +
        place("obj_vol", 76, 79) + place("obj_crap_shell", 78, 79) + fill('~', "80, 80, 8, 2") +
        place("obj_super_fish_a", 80, 80) + place("obj_super_fish_b", 82, 80) + place("trap_float", 84, 79) +
        place("trap_float1", 86, 79) + fill('|', "84, 72, 4, 1") + fill('.', "90, 80, 8, 2") +
        place("trap_toung", 90, 80, "anchor = 'corner'") +
        place("trap_toung", 97, 80, "anchor = 'corner'\nfacing = -1\noffset = [16, 0]") +
        place("trap_brick1_coin1", 110, 76) + place("trap_brick12_master6", 130, 76) +
        place("block", 134, 79) + place("trap_brick_coin_slave6", 134, 79) +
        place("room_draw_tiles_delete", 134, 79) +
        fill('#', "134, 79, 1, 1", "layer = 'trap_brick_delete6'") + fill('2', "140, 80, 2, 2") +
        place("room11", 140, 80) + place("trap_srow_line", 150, 79) + place("trap_srow_line", 151, 79) +
        place("trap_button_15", 154, 79) + place("trap_button_block_am_15", 158, 79) +
        place("trap_button_block_15", 158, 79) + fill('.', "160, 80, 10, 3") +  // a ditch for a ferry
        place("trap_block_go_right", 162, 80) + place("block_stop_trap", 161, 80, "offset = [-12, 0]") +
        place("block_stop_trap", 168, 80, "offset = [12, 0]") +
        // A post 12 behind the ferry where it docks: he boards it from the end it heads for.
        "[[place]]\nkind = 'block'\nat = [2648, 1288]\nsize = [12, 16]\n" +
        // A ferry that stops 20 short of its bank: a gap that plain, he jumps.
        fill('.', "172, 80, 10, 3") + place("trap_block_go_right", 174, 80) +
        place("block_stop_trap", 173, 80, "offset = [-12, 0]") +
        place("block_stop_trap", 180, 80, "offset = [-8, 0]") +
        // A canon down the hall: he walks toward it in its line of fire from afar.
        place("trap_canon", 190, 79, "facing = -1");
    EXPECT_EQ(findings(room(furnished)), Findings{});

    // The opening spans columns 78 to 93 and rows 36 to 65, so it runs into the hall, which begins
    // at row 60. The platform has its own layer, "trap_brick". A single cell of rock at [80, 38],
    // inside the opening, is enough to bring the finding.
    const std::string reveal = fill('.', "78, 36, 16, 30") + place("trap_brick1_coin4", 84, 50) +
                               fill('=', "80, 46, 2, 1", "layer = 'trap_brick'");
    EXPECT_EQ(findings(room(reveal)), Findings{});
    EXPECT_TRUE(
        mentions(findings(room(reveal + fill('#', "80, 38, 1, 1"))), "makes a platform inside ground"));
}

TEST_F(CheckRooms, NamesThePlaceAndTheFaultOfABrokenLevel) {
    // The border runs between columns 99 and 100, so things at columns 90 and 110 lie in different
    // zones. The brick at column 90 is on one side and its coin, at column 112, on the other.
    constexpr std::string_view two_zones = "zones = [[0, 0, 100, 90], [100, 0, 100, 90]]\n";
    const struct {
        // Comes after the sound level and can therefore also take away. Opening [4, 61] removes
        // one of the 50 * 2 = 100 coins, which leaves 99. A start moved down to row 87 has its
        // lower edge at 88 * 16 = 1408, which is 32 above the room's bottom at 1440.
        std::string fault;
        std::string_view finding;
        // Zones are keys of the room itself, so they cannot be part of fault, which follows the
        // first table.
        std::string_view keys = "";
    } cases[] = {
        {fill('E', "30, 79, 1, 1"), "room_1:18: cell [30, 78]: obj_black_hole is one too many"},
        {fill('.', "4, 79, 1, 1"), "has no char_circle"},
        {fill('.', "4, 79, 1, 9") + fill('S', "4, 87, 1, 1"), "is 32 from the room's bottom"},
        {place("trap_fired_cir_make", 30, 70), "needs a [[path]] named \"path9\""},
        {place("room11", 30, 70), "cell [30, 70]: room11 needs the layer \"secret2\""},
        {place("room11", 30, 70) + "[[layer]]\nname = 'secret2'", "\"secret2\" is empty"},
        {fill('1', "30, 80, 2, 2"), "\"secret1\" is never drawn"},
        {fill('1', "30, 80, 2, 2") + place("room1", 30, 80) + place("room12", 31, 80), "and so does room1"},
        {fill('.', "30, 80, 3, 10"), "leave by the bottom through rect [30, 89, 3, 1]"},
        {fill('.', "30, 0, 1, 60"), "leave by the top through rect [30, 0, 1, 1]"},
        {fill('.', "198, 62, 2, 1"), "leave by the right side"},
        {fill('o', "30, 85, 1, 1"), "cell [30, 85]: obj_coin is cut off"},
        {place("obj_coin", 30, 80), "cell [30, 80]: obj_coin lies inside ground"},
        {fill('#', "4, 61, 1, 1"), "cell [4, 61]: line 18 stamps over the obj_coin that line 11 puts there"},
        {place("obj_dog", 30, 80), "cell [30, 80]: obj_dog is seated inside ground"},
        {place("trap_brick1_coin1", 110, 76) + fill('#', "113, 72, 1, 1"), "keep rect [112, 71, 4, 2] clear"},
        {place("trap_saw_go_right", 30, 70), "needs a trap_saw_go_left in the room"},
        {place("trap_saw_go_up", 30, 70) + fill('|', "30, 64, 1, 1"), "needs a block_stop_trap below it"},
        {place("trap_ball_up", 30, 70) + place("trap_ball_delete", 30, 60), "at most 128 above it"},
        {place("trap_knockA", 30, 76) + place("trap_knockA_slaveA", 34, 79),
         "needs a block_knock in its cell"},
        {place("trap_brick12_master6", 30, 76) + place("trap_brick_coin_slave6", 34, 80), "a one-cell block"},
        {fill('.', "30, 80, 9, 2") + place("trap_toung", 30, 80, "anchor = 'corner'"),
         "at most 128 to its right"},
        {fill('1', "30, 80, 2, 2") + place("roomb21", 30, 80), "needs a trap_float1_down"},
        {"", "rect [0, 80, 200, 5], which no activation zone covers", "zones = [[0, 0, 200, 80]]\n"},
        {place("trap_sword", 90, 79) + place("trap_sword_pair", 110, 79), "shares no activation zone",
         two_zones},
        {place("trap_brick1_coin1", 90, 76), "with its coin at [112, 71]", two_zones},
        {place("trap_brick12_master6", 90, 76) + place("block", 110, 79) +
             place("trap_brick_coin_slave6", 110, 79),
         "needs a trap_brick12_master6 in its activation zone", two_zones},
        {place("trap_brick12_master6", 90, 76) + place("room_draw_tiles_delete", 90, 70) +
             fill('#', "110, 70, 1, 1", "layer = 'trap_brick_delete6'"),
         "of its layer \"trap_brick_delete6\"", two_zones},
        {fill('.', "4, 61, 1, 1"), "has 99 coins"},
        {place("on_sreen_check_block", 30, 70), "overlaps no secret zone"},
        // A sight blocker that reaches out of its cover, over the open air in front of the secret.
        {fill('1', "30, 80, 2, 2") + place("room1", 30, 80) +
             "[[place]]\nkind = 'on_sreen_check_block'\nrect = [30, 79, 2, 3]\n",
         "cell [30, 79]: on_sreen_check_block reaches open air at [30, 79], which no cover hides"},
        {place("trap_crusher", 30, 60) + place("trap_crusher_delay", 33, 60),
         "trap_crusher_delay 2 cells to"},
        {place("char_chest_31", 30, 79), "has 4 chests"},
        {fill('.', "30, 80, 10, 3") + place("trap_block_go_right", 32, 80) + fill('|', "31, 80, 1, 1") +
             fill('|', "38, 80, 1, 1"),
         "cell [39, 80]: the trap_block_go_right from [32, 80] stops 12 short of its bank on its right"},
        {fill('.', "30, 80, 2, 8") + place("trap_block_go_up", 30, 84) + fill('|', "30, 79, 1, 1") +
             fill('|', "30, 87, 1, 1"),
         "stops 4 above its bank at the top"},
        // A ledge by which the way climbs past a canon's face, and a canon that fires up through the floor.
        {fill('#', "28, 77, 2, 1") + place("trap_canon", 30, 76, "facing = -1"),
         "cell [30, 76]: the trap_canon fires point-blank at a hero who stands at [28, 76]"},
        {place("trap_canon_up18", 30, 80, "facing = -1"),
         "the trap_canon_up18 fires point-blank at a hero who "
         "stands at [30, 79]"},
    };
    for (const auto& [fault, finding, keys] : cases) {
        // Each case is parsed as a room of its own, so that one fault cannot hide or cause the
        // finding of another.
        const Findings found = findings(room(fault, keys));
        EXPECT_TRUE(mentions(found, finding)) << finding << ": " << testing::PrintToString(found);
        EXPECT_LE(found.size(), 2) << testing::PrintToString(found);  // both of a pair may complain
    }
    // Nothing but the name differs from the sound level, so the finding comes from the rule for
    // boss levels.
    EXPECT_TRUE(mentions(findings(room("", "", "room_10")), "is a chest in a boss level"));
}

TEST_F(CheckRooms, HoldsTheLevelsTogetherToTheRulesOfTheWholeGame) {
    // Both rooms hold the sound level, so their chests at [6, 79] share a saved key, and the
    // message names the later room. Together they have 2 * 100 coins and six char_chest_31, which
    // come to 12 points for character 3. Levels 1 and 3 are there, so the list of those lacking
    // begins with 2 and 4.
    const Levels levels{room(""), room(place("char_chest_2x91", 30, 79), "", "room_3")};
    const Findings found = check_whole_game(levels, assets.catalog());
    for (const std::string_view finding :
         {"lacks level 2, 4,", " trap_saw_stay ", "room_3: cell [6, 79]: the chest has the saved key",
          "character 3 gets 12 points", "room_3: cell [30, 79]: the chest is for character 2",
          "has 200 coins"}) {
        EXPECT_TRUE(mentions(found, finding)) << finding;
    }
    // The coin is used in both rooms, unlike trap_saw_stay, which neither has. The spaces around
    // the name keep longer names from matching.
    EXPECT_FALSE(mentions(found, " obj_coin "));
}

TEST_F(CheckRooms, TheTablesOfNeedsAgreeWithTheGame) {
    const auto& kinds = assets.catalog().kinds();
    for (const Need& need : needs()) {
        // Both fields are lists of names divided by spaces. A name that fits no kind in the
        // catalog would make a rule that silently never applies, so each one has to fit at least
        // one.
        for (const std::string& name : words(fmt::format("{} {}", need.kinds, need.partners))) {
            EXPECT_TRUE(std::ranges::any_of(kinds, [&](const auto& one) {
                return is_named(*one.second, name);
            })) << name;
        }
    }
    // For each path name, this builds a room with that path and one instance of each kind said to
    // follow it, then asks the game's own instances whether they found it.
    for (const auto& [path, followers] : path_needs()) {
        std::string text = fmt::format("[[path]]\nname = '{}'\ncells = [[30, 70], [40, 70]]\n", path);
        for (const auto& [name, kind] : kinds) {
            if (is_named(*kind, followers)) text += place(name, 30, 65);
        }
        Survey level(assets, room(text));
        const auto hazards = level.room().all(kind::trap_spine);
        // Without this check a path whose followers fit no kind would pass, since the loop below
        // would have nothing to look at. The sound level adds no hazard of its own, only coins,
        // chests, a star, the start and the exit.
        EXPECT_FALSE(hazards.empty()) << path;
        for (const Instance* hazard : hazards) EXPECT_TRUE(hazard->path) << hazard->kind().name();
    }
}

}  // namespace
}  // namespace driftpop::check
