/*
 * Chooses a sheet and a frame for each corner from which of the four cells around it are filled.
 * Ground goes through two such tests: its outline against the air first, then, where all four
 * cells are ground, the outline of the buried cells within it. The back wall needs one test, with
 * the ground counted as part of it.
 */
#include "engine/loader/tiling.hpp"

namespace driftpop::loader {
namespace {

constexpr int full = corner_shapes - 1;

// Numbered from 1 in the order in which `GroundTiler::grid` lists its pictures, so the two must
// change together.
enum GroundSheet : std::uint8_t { edge_sheet = 1, inner_sheet, deep_sheet, sunken_sheet };

std::uint8_t patterned_frame(int shape, Cell corner, Cell pattern) {
    // With a pattern of 3 by 2, the corner at column 5, row 3 has place 1 * 3 + 2 = 5, so shape 12
    // is frame 5 * 16 + 12 = 92.
    const int place = corner.row % pattern.row * pattern.column + corner.column % pattern.column;
    return static_cast<std::uint8_t>(place * corner_shapes + shape);
}

/// The first half of the sheet is plain; the second half holds rare finds, such as fossils.
std::uint8_t deep_frame(Cell corner, int frames) {
    constexpr int tiles_per_find = 24;
    // With 8 frames, 0 to 3 are plain and 4 to 7 are finds. A single frame gives a half of 1,
    // which keeps the remainder below defined and picks frame 0.
    const int half = std::max(frames / 2, 1);
    const bool find = frames > 1 && scramble(corner, 1) % tiles_per_find == 0;
    return static_cast<std::uint8_t>(scramble(corner, 0) % half + (find ? half : 0));
}

TileGrid make_grid(const CellRect& corners, std::vector<const Picture*> sheets, auto&& tile_at) {
    TileGrid grid{corners.column, corners.row, corners.columns, corners.rows, std::move(sheets)};
    grid.tiles.reserve(static_cast<std::size_t>(corners.columns) * corners.rows);
    corners.each([&](Cell corner) { grid.tiles.push_back(tile_at(corner)); });
    return grid;
}

}  // namespace

int shape_at(const CellMask& cells, Cell corner) {
    return cells[corner.moved(-1, -1)] | cells[corner.moved(0, -1)] << 1 | cells[corner.moved(-1, 0)] << 2 |
           cells[corner] << 3;
}

// `buried_` takes its area from `ground_`, not from the parameter, which has been moved from by
// then; this relies on the members' order of declaration.
GroundTiler::GroundTiler(CellMask ground, CellMask water, const TileSet& tiles)
    : ground_(std::move(ground)), water_(std::move(water)), buried_(ground_.area()), tiles_(tiles) {
    ground_.area().each(
        [&](Cell at) { buried_.set(at, around(at).all([&](Cell near) { return ground_[near]; })); });
}

TileGrid::Tile GroundTiler::tile(Cell corner) const {
    const int outline = shape_at(ground_, corner);
    if (outline == 0) return {};
    if (outline != full) {
        // The shift moves the bits of the lower cells onto those of the cells above them. Flat
        // ground has outline 12, which becomes 3, so water in either upper cell makes the tile
        // sunken.
        const int ground_below = outline >> 2;
        const bool sunken = (shape_at(water_, corner) & ground_below) != 0;
        return {sunken ? sunken_sheet : edge_sheet, patterned_frame(outline, corner, tiles_.pattern)};
    }
    const int inside = shape_at(buried_, corner);
    if (inside != full) return {inner_sheet, patterned_frame(inside, corner, tiles_.pattern)};
    return {deep_sheet, deep_frame(corner, tiles_.deep->frames)};
}

TileGrid GroundTiler::grid(const CellRect& corners, const std::function<bool(Cell)>& wanted) const {
    return make_grid(corners, {tiles_.edge, tiles_.inner, tiles_.deep, tiles_.sunken},
                     [&](Cell corner) { return wanted(corner) ? tile(corner) : TileGrid::Tile{}; });
}

TileGrid tile_walls(const CellMask& walls, const CellMask& ground, const TileSet& tiles) {
    return make_grid(corners_of(walls.area()), {tiles.wall}, [&](Cell corner) -> TileGrid::Tile {
        const int wall = shape_at(walls, corner);
        if (wall == 0) return {};
        const int hidden = shape_at(ground, corner);
        if ((wall & ~hidden) == 0) return {};
        // Ground counts as wall here, so no edge shows between them: wall on the left (5) beside
        // ground on the right (10) gives the full shape 15.
        return {1, patterned_frame(wall | hidden, corner, tiles.pattern)};
    });
}

}  // namespace driftpop::loader
