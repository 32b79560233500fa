#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dev/session.hpp"

/// The rules that room data must keep.
namespace driftpop::check {

/// Something that the room file places, before it has had a chance to move or to go.
struct Thing : Placement {
    Box box;

    std::string_view name() const { return kind->name(); }
};

/// The middle half of a box. What only brushes the ground keeps this much clear of it.
constexpr Box core_of(const Box& box) {
    const Vec2 rim{(box.right - box.left) / 4, (box.bottom - box.top) / 4};
    return {box.left + rim.x, box.top + rim.y, box.right - rim.x, box.bottom - rim.y};
}

/// The inside of a cell, clear of its neighbours by a unit.
constexpr Box cell_box(int column, int row) {
    return {column * cell + 1.0, row * cell + 1.0, column * cell + cell - 1.0, row * cell + cell - 1.0};
}

/// "[column, row]", as a room file would give it.
std::string cell_at(Vec2 point);

/// A level as the rules see it: what its file places, and the real game standing before its first frame.
class Survey {
public:
    Survey(const Assets& assets, std::shared_ptr<const RoomData> data);

    const Catalog& catalog() const { return catalog_; }
    const RoomData& data() const { return *data_; }
    Room& room() { return session_.room(); }

    const std::vector<Thing>& things() const { return things_; }
    /// See `is_named`.
    std::vector<const Thing*> all(std::string_view names) const;

    /// The ground that is there for good: no brick, gate or platform.
    const std::vector<Box>& ground() const { return ground_; }
    bool meets_ground(const Box& area) const;

    /// The activation zones that keep it awake.
    std::vector<Box> zones_of(const Thing& thing) const;
    bool share_a_zone(const Thing& a, const Thing& b) const;

private:
    const Catalog& catalog_;
    std::shared_ptr<const RoomData> data_;
    Session session_;
    std::vector<Thing> things_;
    std::vector<Box> ground_;
    std::vector<Box> zones_;
};

}  // namespace driftpop::check
