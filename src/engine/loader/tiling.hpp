#pragma once

#include <functional>

#include "engine/loader/cell_grid.hpp"
#include "engine/room_data.hpp"

// A tile is centred on the corner where four cells meet, not on a cell. Which of the four are filled
// gives one of 16 shapes, and those are all the edges and corners there are. It also lets grass and
// moss reach over the edge of the ground. A corner is named by the cell to its lower right.

namespace driftpop::loader {

constexpr int corner_shapes = 16;

/// The offset of a layer that holds such tiles.
constexpr Vec2 corner_tile_offset{-cell / 2.0, -cell / 2.0};

/// The pictures of one world's terrain.
struct TileSet {
    const Picture* edge = nullptr;      ///< ground against air
    const Picture* sunken = nullptr;    ///< the same where water lies on it: silt in place of turf
    const Picture* inner = nullptr;     ///< the dark inside of the ground against its lit rim
    const Picture* deep = nullptr;      ///< the dark inside: any frame fits beside any other
    const Picture* finds = nullptr;     ///< what lies buried there, whole cells in size: one a frame
    const Picture* wall = nullptr;      ///< back wall against air
    const Picture* platform = nullptr;  ///< left end, middle, right end, single
    const Picture* crack = nullptr;     ///< the hint on a cover
    /// `edge`, `sunken`, `inner` and `wall` hold the 16 shapes once for each tile of a pattern of this size.
    Cell pattern{1, 1};
};

/// Picks the tiles for a set of ground cells.
class GroundTiler {
public:
    GroundTiler(CellMask ground, CellMask water, const TileSet& tiles);

    TileGrid::Tile tile(Cell corner) const;
    /// The tiles at those of the corners that are wanted.
    TileGrid grid(const CellRect& corners, const std::function<bool(Cell)>& wanted) const;

private:
    CellMask ground_;
    CellMask water_;
    CellMask buried_;  ///< ground with ground all around it
    TileSet tiles_;
};

/// The back wall runs on behind the ground, so it shows edges only toward open air.
TileGrid tile_walls(const CellMask& walls, const CellMask& ground, const TileSet& tiles);

/// Which of the four cells at a corner are in the set: 1 upper left, 2 upper right, 4 lower left,
/// 8 lower right.
int shape_at(const CellMask& cells, Cell corner);

/// All the corners of an area's cells.
constexpr CellRect corners_of(const CellRect& area) {
    return {area.column, area.row, area.columns + 1, area.rows + 1};
}

}  // namespace driftpop::loader
