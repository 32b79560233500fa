/*
 * Feeds small room texts to parse_room and checks the RoomData that comes out: placements, layers,
 * props, paths and error messages. The fixture fills a catalog first, because the parser looks up
 * kinds there. A test calls load or sketch, which replaces the fixture's one room, and then asks
 * placed, layer or tile about that room. Depending on the key, a text counts in cells of 16 units
 * or in plain units.
 */
#include "engine/room_file.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "baked/pictures.hpp"
#include "engine/catalog.hpp"
#include "engine/instance.hpp"
#include "engine/kind.hpp"
#include "support/sandbox.hpp"

namespace driftpop {
namespace {

// Boxes include their last unit, so 0 to 15 spans one 16-unit cell.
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
    RoomFile() {
        catalog_.add(kinds);
        catalog_.add(all_pictures());
    }

    // The reference is to the fixture's own room, so a second load changes what the first
    // reference shows. If parse_room throws, the assignment never happens and the earlier room
    // stays.
    const RoomData& load(const std::string& text) { return room_ = parse_room(text, "test", catalog_); }
    // The keys go between the table header and the rows so that they belong to the sketch.
    void sketch(const std::string& rows, const std::string& keys = "") {
        load("size = [160, 96]\n[[sketch]]\n" + keys + "\nrows = '''\n" + rows + "'''\n");
    }

    /// Position and size of each instance of a kind.
    std::vector<Rect> placed(std::string_view kind) const {
        std::vector<Rect> found;
        for (const Placement& placement : room_.placements) {
            // A placement without a size is listed with width and height 0, so {8, 16} checks a
            // position alone.
            const Vec2 size = placement.size.value_or(Vec2{});
            if (placement.kind->name() == kind)
                found.push_back({placement.at.x, placement.at.y, size.x, size.y});
        }
        return found;
    }

    const LayerData& layer(std::string_view name) const {
        const auto found = std::ranges::find(room_.layers, name, &LayerData::name);
        if (found == room_.layers.end()) throw std::out_of_range("no such layer");
        return *found;
    }

    /// The tile on the top left corner of a cell.
    TileGrid::Tile tile(std::string_view name, int column, int row) const {
        // The grid may start at another cell than 0, 0, so the cell is shifted by its first column
        // and row. Beyond the grid the answer is an empty tile.
        const TileGrid& grid = layer(name).grid;
        const int x = column - grid.first_column;
        const int y = row - grid.first_row;
        if (x < 0 || y < 0 || x >= grid.columns || y >= grid.rows) return {};
        return grid.tiles[y * grid.columns + x];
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
    // The sketch starts one cell in and one down, and floor repeats its last row to the bottom of
    // the room, here rows 4 and 5.
    sketch(
        ".===\n"
        "###~~~#\n"
        "####~~#\n"
        "#######\n",
        "at = [1, 1]\nfloor = true");
    EXPECT_EQ(placed("block_jump_on"), (Rects{{32, 16, 48, 8}}));
    // The pool is one cell deep in column 4 and two deep in columns 5 and 6. It is split by depth,
    // not by row, so both rectangles begin at the surface, y = 32.
    EXPECT_EQ(placed("watter_a"), (Rects{{64, 32, 16, 16}, {80, 32, 32, 32}}));
    EXPECT_EQ(placed("block"),
              (Rects{{16, 32, 48, 64}, {112, 32, 16, 64}, {64, 48, 16, 48}, {80, 64, 32, 32}}));
}

TEST_F(RoomFile, StampsInFileOrderAndASpaceLeavesWhatIsThere) {
    // The room starts as five block cells. The dots clear columns 0 and 2, the space keeps column
    // 1, and the fill replaces the coin in column 3, so blocks remain in column 1 and in 3 to 4.
    const RoomData& room = load(R"(size = [80, 16]
            base = "#"
            [[sketch]]
            rows = ". .o"
            [[fill]]
            with = "#"
            rect = [3, 0, 1, 1])");
    EXPECT_EQ(placed("block"), (Rects{{16, 0, 16, 16}, {48, 0, 32, 16}}));
    EXPECT_TRUE(placed("obj_coin").empty());
    // The coin is gone, and the room says so for its rules.
    ASSERT_EQ(room.stamped_over.size(), 1U);
    EXPECT_EQ(room.stamped_over[0].thing, "obj_coin");
    EXPECT_EQ(room.stamped_over[0].column, 3);
    EXPECT_EQ(room.stamped_over[0].by_line, 7);
}

TEST_F(RoomFile, SeatsThingsByTheirBoxesAndLeavesNoHoleInWater) {
    sketch("wsb.zz\n#~o~#\n", R"(legend.w = "walker"
                                 legend.s = { kind = "obj_coin", anchor = "stand", offset = [1, 0] }
                                 legend.b = "never_deactive"
                                 legend.z = { kind = "obj_coin", merge = true })");
    // The walker's box ends just above its origin, so the origin lands on the cell's lower edge, y
    // = 16, halfway across at x = 8.
    EXPECT_EQ(placed("walker"), (Rects{{8, 16}}));
    EXPECT_EQ(placed("never_deactive"), (Rects{{32, 0}}));
    // The standing coin has x = 16 + 8 + 1 and y = 16 - 6, as its box reaches 6 below the origin.
    // The merged pair is one placement at the middle of both cells with their joint size, 32 by
    // 16.
    EXPECT_EQ(placed("obj_coin"), (Rects{{25, 10}, {80, 8, 32, 16}, {40, 24}}));
    // The coin's cell lies between two water cells and counts as water too.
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

TEST_F(RoomFile, GroundShowsEdgesTowardAirButNotAtTheRoomsBorder) {
    sketch("###\n####\n", "at = [0, 1]\nfloor = true");
    // The remainder tells which of the four cells around a corner are ground: 1 upper left, 2
    // upper right, 4 lower left, 8 lower right. At column 3, row 2 only the upper right is air,
    // hence 1 + 4 + 8.
    const auto shape = [&](int column, int row) { return tile("ground", column, row).frame % 16; };
    EXPECT_EQ(tile("ground", 1, 0).sheet, 0);
    EXPECT_EQ(shape(0, 1), 4 + 8);      // a top, right up to the border
    EXPECT_EQ(shape(3, 1), 4);          // an outer corner
    EXPECT_EQ(shape(3, 2), 1 + 4 + 8);  // an inner corner
    // The sheet number counts from one because zero means no tile.
    EXPECT_EQ(layer("ground").grid.sheets[tile("ground", 0, 6).sheet - 1]->name, "forest_deep");
}

TEST_F(RoomFile, ACoverLooksExactlyLikeUnbrokenGround) {
    const auto seen = [&](bool with_cover) {
        std::vector<TileGrid::Tile> tiles;
        for (int row = 0; row <= 6; ++row) {
            for (int column = 0; column <= 10; ++column) {
                const bool covered = with_cover && tile("secret1", column, row).sheet != 0;
                tiles.push_back(tile(covered ? "secret1" : "ground", column, row));
            }
        }
        return tiles;
    };
    sketch("..########\n", "floor = true");
    const auto unbroken = seen(false);

    // Row 2 is hollow from column 2 to 6. Only columns 2 to 4 are marked as cover, yet the coins'
    // cells must be hidden too for the last comparison to hold.
    sketch("..########\n..########\n..111oo###\n..########\n", "floor = true");
    EXPECT_NE(seen(false), unbroken);
    EXPECT_EQ(seen(true), unbroken);
    EXPECT_FALSE(layer("secret1").drawn_by_room);
}

TEST_F(RoomFile, ALayerThatTheRoomDeclaresIsALookOfItsOwnWithNoWayIn) {
    // The fill key stands before [[layer]] because a key after that header would belong to the
    // layer.
    load(R"(size = [160, 96]
        fill = [{ with = "#", rect = [0, 5, 10, 1] },
                { with = "#", layer = "secret1", rect = [2, 4, 2, 1] },
                { with = "#", layer = "look", rect = [6, 4, 2, 1] }]
        [[layer]]
        name = "look"
        depth = 4)");
    EXPECT_FALSE(layer("secret1").props.empty());  // the crack by which a cover shows its way in
    EXPECT_TRUE(layer("look").drawn_by_room);
    EXPECT_EQ(layer("look").depth, 4);
    EXPECT_NE(tile("look", 6, 4).sheet, 0);
    EXPECT_TRUE(layer("look").props.empty());
    const RoomData& room = load(R"(size = [160, 96]
        fill = [{ with = "#", layer = "look", rect = [6, 4, 2, 1] }]
        [[layer]]
        name = "look")");
    EXPECT_EQ(std::ranges::count(room.layers, std::string("look"), &LayerData::name), 1);
}

TEST_F(RoomFile, PlatformsOnANamedLayerAreOnlyPictures) {
    sketch(".==\n", "layer = 'reveal'");
    EXPECT_TRUE(placed("block_jump_on").empty());
    ASSERT_EQ(layer("reveal").props.size(), 2U);
    // Props are placed relative to their layer, so the offset is added to get the room position.
    EXPECT_EQ(layer("reveal").props[0].at + layer("reveal").offset, (Vec2{16, 0}));
}

TEST_F(RoomFile, EveryWorldPlantsItsFloorsButNotWaterTakenCellsOrClearings) {
    for (const std::string world : {"forest", "sky", "coral"}) {
        // Of 150 columns, water takes 50 to 99, coins 100 to 149 and the clearing 40 to 49, so
        // plants may stand only in columns 0 to 39.
        load("size = [2400, 192]\nlevel = true\nworld = '" + world + R"('
            clearings = [[40, 9, 10, 1]]
            fill = [{ with = "#", rect = [0, 10, 150, 2] },
                    { with = "~", rect = [50, 9, 50, 1] },
                    { with = "o", rect = [100, 9, 50, 1] }])");
        EXPECT_NE(layer("Background").backdrop, nullptr);
        EXPECT_GT(layer("props300").props.size(), 10U);
        for (const Prop& prop : layer("props300").props) {
            EXPECT_LT(prop.at.x, 40 * cell);
            EXPECT_EQ(prop.at.y, 10 * cell);
        }
    }
}

TEST_F(RoomFile, FindsLieDeepInTheGroundAndClearOfSecrets) {
    load(R"(size = [1600, 640]
        fill = [{ with = "#", rect = [0, 10, 100, 30] }, { with = "1", rect = [50, 10, 10, 30] }])");
    EXPECT_GT(layer("finds").props.size(), 10U);
    for (const Prop& find : layer("finds").props) {
        const Box box = find.picture->box.moved(find.at);
        // The ground starts at row 10 and the secret spans columns 50 to 59. Finds keep two cells
        // away from both, which gives 12, 48 and 62.
        EXPECT_GE(box.top, 12 * cell);
        EXPECT_TRUE(box.right < 48 * cell || box.left >= 62 * cell) << box.left;
    }
}

TEST_F(RoomFile, ALoopEndsWhereItStartsAndRoundingCutsItsCorners) {
    const RoomData& room = load(R"(size = [320, 192]
        path = [{ name = "a", cells = [[0, 0], [4, 0], [4, 4]], closed = true },
                { name = "b", points = [[0, 0], [64, 0], [64, 64]], round = 16 }])");
    // Cells become their centres, 4 * 16 + 8 = 72, and closing repeats the first point.
    EXPECT_EQ(room.paths[0].points, (std::vector<Vec2>{{8, 8}, {72, 8}, {72, 72}, {8, 8}}));
    const auto& bent = room.paths[1].points;
    // Rounding leaves the straight 16 units before the corner, 64 - 16 = 48.
    EXPECT_EQ(bent[1], (Vec2{48, 0}));
    EXPECT_EQ(bent.back(), (Vec2{64, 64}));
    EXPECT_EQ(std::ranges::count(bent, Vec2{64, 0}), 0);
}

TEST_F(RoomFile, NamesTheLineOfEachMistake) {
    const std::string size = "size = [64, 64]\n";
    // Only the start of each message is compared, so the last case pins down the line alone.
    const std::pair<std::string, std::string> cases[] = {
        {"", "test:1: missing key 'size'"},
        {"size = [0, 64]", "test:1: a size must be above zero"},
        {"size = [nan, 64]", "test:1: the number is out of range"},
        {"size = [64, 72]", "test:1: a room's size is a whole number of cells"},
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

TEST(RoomFolder, IsNoRoomFile) {
    try {
        load_room(source_path("rooms"), Catalog());
        ADD_FAILURE() << "a folder was read";
    } catch (const RoomError& error) {
        // Only the end is compared, since the path before it depends on the machine.
        EXPECT_TRUE(std::string_view(error.what()).ends_with("rooms: is a folder, not a room file"));
    }
}

}  // namespace
}  // namespace driftpop
