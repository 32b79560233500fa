#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/loader/legend.hpp"

namespace driftpop::loader {

/// The room cell by cell, once all its sketches and fills are stamped.
class Plan {
public:
    /// A cell whose symbol names kinds or a prop.
    struct Thing {
        const Symbol* symbol;
        Cell at;
        int line;
    };

    /// The cells that only look like terrain, on a layer that an instance draws.
    struct Overlay {
        std::vector<Cell> ground;
        std::vector<Cell> platforms;
    };

    /// `common` must outlive the plan.
    Plan(Value room, const CellRect& area, const Legend& common);

    const CellRect& area() const { return terrain_.area(); }
    /// Whether the room has no terrain to draw, like a menu.
    bool blank() const;
    /// The line of the room file that gave the rectangle's first cell.
    int line(const CellRect& rect) const { return marks_[{rect.column, rect.row}].line; }
    Terrain terrain(Cell at) const { return terrain_[at]; }
    CellMask cells_of(Terrain terrain) const;
    /// Where there is a back wall, whatever is in front of it.
    const CellMask& walls() const { return walls_; }
    const std::vector<Thing>& things() const { return things_; }
    const std::map<std::string, Overlay>& overlays() const { return overlays_; }
    /// The things that a later sketch or fill stamped over, which are gone without a word.
    const std::vector<StampedOver>& stamped_over() const { return stamped_over_; }

private:
    struct Mark {
        const Symbol* symbol = nullptr;
        int line = 0;
    };

    void stamp_sketch(Value sketch, const Legend& legend);
    void stamp_fill(Value fill, const Legend& legend);
    void put(Cell at, Mark mark, const std::optional<Value>& layer);
    const Symbol* surroundings(Cell at) const;
    void settle(Cell at);

    std::vector<std::unique_ptr<Legend>> legends_;
    CellGrid<Mark> marks_;
    std::vector<StampedOver> stamped_over_;
    CellGrid<Terrain> terrain_;
    CellMask walls_;
    std::vector<Thing> things_;
    std::map<std::string, Overlay> overlays_;
};

}  // namespace driftpop::loader
