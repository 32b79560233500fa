#include "engine/room_file.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/catalog.hpp"
#include "engine/instance.hpp"
#include "engine/kind.hpp"

namespace driftpop {
namespace {

constexpr KindDef one_cell{.box = Box{0, 0, 15, 15}};
constexpr KindOf<Instance> kinds[] = {
    {"block", one_cell},
    {"block_jump_on", {.box = Box{0, 0, 15, 7}}},
    {"watter_a", one_cell},
    {"never_deactive", one_cell},
    {"camera_controll"},
    {"obj_coin", {.box = Box{-6, -6, 5, 5}}},
    {"walker", {.box = Box{-7, -14, 6, -1}}},
};

class RoomFile : public testing::Test {
protected:
    RoomFile() { catalog_.add(kinds); }

    const RoomData& load(const std::string& text) { return room_ = parse_room(text, "test", catalog_); }
    void sketch(const std::string& rows, const std::string& keys = "") {
        load("size = [160, 96]\n[[sketch]]\n" + keys + "\nrows = '''\n" + rows + "'''\n");
    }

    /// Position and size of each instance of a kind.
    std::vector<Rect> placed(std::string_view kind) const {
        std::vector<Rect> found;
        for (const Placement& placement : room_.placements) {
            const Vec2 size = placement.size.value_or(Vec2{});
            if (placement.kind->name() == kind)
                found.push_back({placement.at.x, placement.at.y, size.x, size.y});
        }
        return found;
    }

private:
    Catalog catalog_;
    RoomData room_;
};

using Rects = std::vector<Rect>;

TEST_F(RoomFile, SizeAloneIsAnEmptyRoom) {
    const RoomData& room = load("size = [368, 192]");
    EXPECT_EQ(room.size, (Vec2{368, 192}));
    EXPECT_TRUE(room.placements.empty());
    EXPECT_TRUE(room.layers.empty());
}

TEST_F(RoomFile, MergesTerrainAndKeepsEachPoolsSurfaceOnTop) {
    sketch(
        ".===\n"
        "###~~~#\n"
        "####~~#\n"
        "#######\n",
        "at = [1, 1]\nfloor = true");
    EXPECT_EQ(placed("block_jump_on"), (Rects{{32, 16, 48, 8}}));
    EXPECT_EQ(placed("watter_a"), (Rects{{64, 32, 16, 16}, {80, 32, 32, 32}}));
    EXPECT_EQ(placed("block"),
              (Rects{{16, 32, 48, 64}, {112, 32, 16, 64}, {64, 48, 16, 48}, {80, 64, 32, 32}}));
}

TEST_F(RoomFile, StampsInFileOrderAndASpaceLeavesWhatIsThere) {
    load(R"(size = [80, 16]
            base = "#"
            [[sketch]]
            rows = ". .o"
            [[fill]]
            with = "#"
            rect = [3, 0, 1, 1])");
    EXPECT_EQ(placed("block"), (Rects{{16, 0, 16, 16}, {48, 0, 32, 16}}));
    EXPECT_TRUE(placed("obj_coin").empty());
}

TEST_F(RoomFile, SeatsThingsByTheirBoxesAndLeavesNoHoleInWater) {
    sketch("wsb.zz\n#~o~#\n", R"(legend.w = "walker"
                                 legend.s = { kind = "obj_coin", anchor = "stand", offset = [1, 0] }
                                 legend.b = "never_deactive"
                                 legend.z = { kind = "obj_coin", merge = true })");
    EXPECT_EQ(placed("walker"), (Rects{{8, 16}}));
    EXPECT_EQ(placed("never_deactive"), (Rects{{32, 0}}));
    EXPECT_EQ(placed("obj_coin"), (Rects{{25, 10}, {80, 8, 32, 16}, {40, 24}}));
    EXPECT_EQ(placed("watter_a"), (Rects{{16, 16, 48, 16}}));
}

TEST_F(RoomFile, ALevelGetsItsControllerAndAZoneUnlessItListsItsOwn) {
    load("size = [320, 192]\nlevel = true");
    EXPECT_EQ(placed("camera_controll").size(), 1U);
    EXPECT_TRUE(placed("never_deactive").at(0).contains({0, 0}));
    EXPECT_TRUE(placed("never_deactive").at(0).contains({320, 192}));

    load("size = [320, 192]\nlevel = true\nzones = [[1, 2, 3, 4]]");
    EXPECT_EQ(placed("never_deactive"), (Rects{{16, 32, 48, 64}}));
}

TEST_F(RoomFile, ALoopEndsWhereItStartsAndRoundingCutsItsCorners) {
    const RoomData& room = load(R"(size = [320, 192]
        path = [{ name = "a", cells = [[0, 0], [4, 0], [4, 4]], closed = true },
                { name = "b", points = [[0, 0], [64, 0], [64, 64]], round = 16 }])");
    EXPECT_EQ(room.paths[0].points, (std::vector<Vec2>{{8, 8}, {72, 8}, {72, 72}, {8, 8}}));
    const auto& bent = room.paths[1].points;
    EXPECT_EQ(bent[1], (Vec2{48, 0}));
    EXPECT_EQ(bent.back(), (Vec2{64, 64}));
    EXPECT_EQ(std::ranges::count(bent, Vec2{64, 0}), 0);
}

TEST_F(RoomFile, NamesTheLineOfEachMistake) {
    const std::string size = "size = [64, 64]\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "test:1: missing key 'size'"},
        {"size = [0, 64]", "test:1: a size must be above zero"},
        {"size = [nan, 64]", "test:1: the number is out of range"},
        {size + "sise = 1", "test:2: unknown key 'sise'"},
        {size + "world = 'moon'", "test:2: unknown world 'moon'"},
        {size + "[[place]]\nkind = 'blok'\nat = [0, 0]", "test:3: unknown kind 'blok'"},
        {size + "[[place]]\nkind = 'block'\nat = [0]", "test:4: expected [x, y]"},
        {size + "[[sketch]]\nrows = '''\n..\n.?\n..\n'''", "test:5: unknown character '?'"},
        {size + "[[sketch]]\nrows = '''\n....o\n'''", "test:4: 'o' lies outside the room"},
        {size + "\n= 3", "test:3: "},
    };
    for (const auto& [text, message] : cases) {
        try {
            load(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const RoomError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

}  // namespace
}  // namespace driftpop
