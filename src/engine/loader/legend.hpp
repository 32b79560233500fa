#pragma once

#include <map>

#include "engine/loader/value.hpp"
#include "engine/room_data.hpp"

namespace driftpop::loader {

enum class Terrain : std::uint8_t { air, ground, platform, water, wall };

/// Where in its cell a thing is put.
enum class Anchor { automatic, corner, centre, feet, stand, hang };

/// How a kind is put into the room: what legend entries and `[[place]]` have in common.
struct Seating {
    Anchor anchor = Anchor::automatic;
    Vec2 offset;
    std::optional<Vec2> size;
    int facing = 1;
    std::optional<int> depth;

    static Seating read(Value table);

    Placement at_point(const Kind& kind, Vec2 at, int line) const;
    Placement in_cell(const Kind& kind, Cell at, int line) const;
    Placement over(const Kind& kind, const CellRect& rect, int line) const;
};

/// What one character of a sketch stands for. Names stay unresolved until a room uses the character.
struct Symbol {
    std::optional<Terrain> terrain;  ///< none for a thing, which takes on its surroundings
    std::string layer;               ///< the named layer on which the cell looks like ground
    std::vector<Value> kinds;
    std::optional<Value> prop;
    Seating seating;
    bool merge = false;  ///< neighbouring cells make one stretched instance

    bool is_thing() const { return !terrain && layer.empty(); }
};

/// The characters of one legend, in front of those of an outer one.
class Legend {
public:
    /// Reads `owner`'s key "legend", if it has one.
    Legend(Value owner, const Legend* outer);

    /// Null for an unknown character.
    const Symbol* find(char character) const;

private:
    std::map<char, Symbol> symbols_;
    const Legend* outer_;
};

}  // namespace driftpop::loader
