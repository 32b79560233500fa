#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/picture.hpp"

namespace driftpop {

class Kind;

/// An instance that a room starts with.
struct Placement {
    const Kind* kind = nullptr;
    Vec2 at;
    std::optional<Vec2> size;  ///< stretches the instance until its box has this size
    int facing = 1;
    std::optional<int> depth;  ///< in place of the kind's own
    int line = 0;              ///< in the room file, for messages
};

/// A grid of one-cell pictures, as large as the area that holds tiles.
struct TileGrid {
    struct Tile {
        std::uint8_t sheet = 0;  ///< counted from 1 in `sheets`; 0 is an empty cell
        std::uint8_t frame = 0;

        friend constexpr bool operator==(Tile, Tile) = default;
    };

    int first_column = 0;
    int first_row = 0;
    int columns = 0;
    int rows = 0;
    std::vector<const Picture*> sheets;
    std::vector<Tile> tiles;  ///< row by row
};

/// A picture that only decorates.
struct Prop {
    const Picture* picture = nullptr;
    Vec2 at;
    int frame = 0;  ///< where it starts; it plays at the picture's speed
    int facing = 1;
};

/// Scenery at one depth: a backdrop, then tiles, then props. Each of them may be absent.
struct LayerData {
    std::string name;
    int depth = 0;
    bool drawn_by_room = true;  ///< false for a layer that an instance draws, such as a cover
    Vec2 offset;
    Vec2 follow;                        ///< the share of the view's position that is added to the offset
    const Picture* backdrop = nullptr;  ///< repeats sideways without end
    bool repeat_vertically = false;
    TileGrid grid;
    std::vector<Prop> props;
};

/// A polyline in room coordinates. A loop ends with its first point.
struct PathData {
    std::string name;
    std::vector<Vec2> points;
};

/// A thing that a later sketch or fill of the room file stamped over, so that the room has it not.
struct StampedOver {
    std::string thing;  ///< its kind's or picture's name
    int column = 0;
    int row = 0;
    int line = 0;     ///< of the room file, that put it there
    int by_line = 0;  ///< that stamped over it
};

/// A room as its file describes it. Playing never changes it.
struct RoomData {
    std::string name;
    Vec2 size;
    std::vector<Placement> placements;  ///< in the order in which their creation handlers run
    std::vector<LayerData> layers;
    std::vector<PathData> paths;
    std::vector<StampedOver> stamped_over;  ///< for the rules of room data; the game ignores it
};

}  // namespace driftpop
