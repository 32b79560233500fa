// Where the hero can be. Bounce after bounce carries him to any height, and every brick or gate may open,
// so that is all the air that is joined to the start.

#include <algorithm>

#include "core/level_controller.hpp"
#include "core/level_kinds.hpp"
#include "dev/check/needs.hpp"
#include "dev/check/rules.hpp"
#include "engine/loader/cell_grid.hpp"

namespace driftpop::check {
namespace {

using loader::Cell;
using loader::CellMask;
using loader::CellRect;

constexpr int slack = 4;  // units of a cell's rim that a box may cover without taking the cell

// Floor, not a bare cast: -1 unit lies in cell -1, while a cast would round it to 0 and pull
// things outside the room into its first row or column.
int index_of(double units) {
    return static_cast<int>(std::floor(units / cell));
}

// Counts the cell under the right and bottom edge as well. A box from 0 to exactly one cell thus
// takes two columns, which is why callers shrink a box by the slack or take 1 off its far edges
// first.
CellRect cells_under(const Box& box) {
    const int column = index_of(box.left);
    const int row = index_of(box.top);
    return {column, row, index_of(box.right) - column + 1, index_of(box.bottom) - row + 1};
}

CellRect cells_of(const Survey& level) {
    return cells_under({0, 0, level.data().size.x - 1, level.data().size.y - 1});
}

CellMask cells_taken_by(const Survey& level, std::string_view names) {
    CellMask taken(cells_of(level));
    // Growing by a negative amount shrinks, so a thing that laps less than 4 units into the next
    // cell does not take it.
    for (const Thing* thing : level.all(names)) taken.fill(cells_under(thing->box.grown(-slack)), true);
    return taken;
}

// Asks the level and not a mask, because room_is_closed needs the answer for cells one step
// outside the room.
bool is_ground(const Survey& level, Cell at) {
    return level.meets_ground(one_cell.grown(-slack).moved(at.corner()));
}

/// Includes the first cell of any water, from which he is sent back.
CellMask reach_of_hero(const Survey& level) {
    const CellRect room = cells_of(level);
    const CellMask water = cells_taken_by(level, "watter_a");
    CellMask ground(room);
    for (const Box& block : level.ground()) ground.fill(cells_under(block.grown(1 - slack)), true);

    CellMask reached(room);
    std::vector<Cell> open;
    for (const Thing* start : level.all(names::start)) {
        // He starts from the one cell under the middle of the start's box. If that is ground,
        // nothing is reached.
        open.push_back({index_of(start->box.middle().x), index_of(start->box.middle().y)});
    }
    while (!open.empty()) {
        const Cell at = open.back();
        open.pop_back();
        // The room test comes first, as it keeps the masks from being read outside their area. A
        // cell can be pushed by several neighbours; the test for reached drops the repeats and
        // makes the loop end.
        if (!room.contains(at) || reached[at] || ground[at]) continue;
        reached.set(at, true);
        if (!water[at]) {
            open.insert(open.end(), {at.moved(1, 0), at.moved(-1, 0), at.moved(0, 1), at.moved(0, -1)});
        }
    }
    return reached;
}

// Joins neighbouring cells, so that a wide hole makes one finding and not one for each cell.
std::vector<CellRect> rectangles_of(const CellMask& cells) {
    return loader::merge_across(cells, cells.area().columns, cells.area().rows);
}

std::string describe(const CellRect& rect) {
    return fmt::format("rect [{}, {}, {}, {}]", rect.column, rect.row, rect.columns, rect.rows);
}

/// All that the view shows while it follows the hero through these cells.
CellRect seen_from(const CellRect& place, const Room& room) {
    const Vec2 view = room.view.size();
    const auto view_corner = [&](Vec2 feet) {
        // The lower limit is applied last, so it wins in a room narrower than the view. With a
        // view of 800 in a room of 2000, feet at 100 give 0 instead of -300, and feet at 1900 give
        // 1200 instead of 1500.
        return Vec2{std::max(std::min(feet.x - view.x / 2, room.size().x - view.x), 0.0),
                    std::max(std::min(feet.y - camera_feet_line, room.size().y - view.y), 0.0)};
    };
    // Feet in the middle of the first column, on the floor of the top row; the next line takes the
    // last column and the bottom row. The view moves steadily with the feet, so these two extremes
    // enclose all views between them.
    const Vec2 first = view_corner(place.corner() + Vec2{cell / 2.0, cell});
    const Vec2 last = view_corner(place.corner() + place.size() - Vec2{cell / 2.0, 0}) + view;
    return cells_under({first.x, first.y, last.x - 1, last.y - 1});
}

}  // namespace

void room_is_closed(Survey& level, Report& report) {
    struct Side {
        std::string_view name;
        CellRect border;
        int right, down;  ///< the way out
        std::string_view remedy;
    };
    const CellRect room = cells_of(level);
    // The sides keep views of their texts, so this string has to live as long as they do.
    const std::string lid = fmt::format(
        "ground, or an unseen [[place]] of kind = \"block\", rect = [0, -1, {}, 1]", room.columns);
    const Side sides[] = {
        {"top", {0, 0, room.columns, 1}, 0, -1, lid},
        {"bottom", {0, room.rows - 1, room.columns, 1}, 0, 1, "ground or water"},
        {"left side", {0, 0, 1, room.rows}, -1, 0, "ground"},
        {"right side", {room.columns - 1, 0, 1, room.rows}, 1, 0, "ground"},
    };
    const CellMask reached = reach_of_hero(level);
    const CellMask water = cells_taken_by(level, "watter_a");
    for (const Side& side : sides) {
        CellMask leaks(room);
        side.border.each([&](Cell at) {
            // A leak is a dry cell he reaches whose neighbour on the way out is no ground. A
            // corner cell belongs to two sides and can be reported for both.
            leaks.set(at, reached[at] && !water[at] && !is_ground(level, at.moved(side.right, side.down)));
        });
        for (const CellRect& leak : rectangles_of(leaks)) {
            report.at(leak.corner(), fmt::format("the hero can leave by the {} through {}: close it with {}",
                                                 side.name, describe(leak), side.remedy));
        }
    }
}

void zones_cover_hero_and_view(Survey& level, Report& report) {
    CellMask bare(cells_of(level));
    for (const CellRect& place : rectangles_of(reach_of_hero(level))) {
        // First everything seen is marked, then the zones wipe out what they cover; what is left
        // is bare. In this order several zones can cover one view together.
        bare.fill(seen_from(place, level.room()), true);
    }
    for (const Thing* zone : level.all(names::zone)) bare.fill(cells_under(zone->box.grown(-slack)), false);
    for (const CellRect& gap : rectangles_of(bare)) {
        report.at(
            gap.corner(),
            fmt::format("the hero or the view can be in {}, which no activation zone covers", describe(gap)));
    }
}

void goals_are_not_walled_in(Survey& level, Report& report) {
    const CellMask reached = reach_of_hero(level);
    if (rectangles_of(reached).empty()) return;  // the fault is the start's
    for (const std::string_view goals : {names::exit, names::chests, names::prizes}) {
        for (const Thing* goal : level.all(goals)) {
            if (level.meets_ground(core_of(goal->box))) continue;  // another rule's finding
            // One reached cell under the goal is enough. The first cell of water counts as
            // reached, so a goal there passes.
            if (cells_under(goal->box).all([&](Cell at) { return !reached[at]; })) {
                report.about(*goal, "is cut off from the start by ground or water");
            }
        }
    }
}

}  // namespace driftpop::check
