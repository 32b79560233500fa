// What must not lie inside ground.

#include "dev/check/needs.hpp"
#include "dev/check/reveals.hpp"
#include "dev/check/rules.hpp"
#include "hero/enemy.hpp"

namespace driftpop::check {
namespace {

/// What is wrong with a place; empty for a good one.
std::string_view fault_of(const Survey& level, const Box& area) {
    // The middle decides whether a place is outside, so a thing that merely sticks out over the
    // edge goes on to the ground test. Something both outside and in ground is reported as
    // outside.
    const Vec2 size = level.data().size;
    if (!Rect{0, 0, size.x, size.y}.contains(area.middle())) return "outside the room";
    return level.meets_ground(area) ? "inside ground" : "";
}

}  // namespace

// A string may hold several patterns, parted by spaces, and a star stands for any ending.
void placed_things_are_clear_of_ground(Survey& level, Report& report) {
    constexpr std::string_view bump_bricks = "trap_brick1* trap_brick_coin";
    for (const auto kinds : {names::start, names::exit, names::chests, names::prizes, bump_bricks}) {
        for (const Thing* thing : level.all(kinds)) {
            const std::string_view fault = fault_of(level, core_of(thing->box));
            if (!fault.empty()) report.about(*thing, fmt::format("lies {}", fault));
        }
    }
}

/// Asks the instances, since some enemies are made by what the room places.
void enemies_are_clear_of_ground(Survey& level, Report& report) {
    // An enemy made by the room's contents has no Thing to report about, so the report goes to the
    // middle of its box.
    for (const Enemy* enemy : level.room().all(kind::obj_dog)) {
        if (is_named(enemy->kind(), "obj_fly_go_*")) continue;  // these swing through ground
        const std::string_view fault = fault_of(level, core_of(enemy->box()));
        if (!fault.empty()) {
            report.at(enemy->box().middle(), fmt::format("{} is seated {}", enemy->kind().name(), fault));
        }
    }
}

void what_bricks_make_is_clear_of_ground(Survey& level, Report& report) {
    for (const Thing& thing : level.things()) {
        // Takes the top left corner in units but the size in cells. A Box includes its last unit,
        // hence the - 1.0. The area is then drawn in by a quarter of a cell, so that merely
        // touching the ground beside it is no fault. The message turns the corner back into cells,
        // to fit the rect it asks for.
        const auto check = [&](std::string_view what, Vec2 at, int columns, int rows) {
            const Box area = Box{0, 0, columns * cell - 1.0, rows * cell - 1.0}.moved(at);
            const std::string_view fault = fault_of(level, area.grown(-cell / 4.0));
            if (fault.empty()) return;
            report.about(thing, fmt::format("makes {} {}: keep rect [{}, {}, {}, {}] clear", what, fault,
                                            at.x / cell, at.y / cell, columns, rows));
        };
        if (const auto* brick = CoinBrick::row_of(*thing.kind)) {
            for (const auto& grid : brick->grids) {
                check("coins", Vec2(grid.x_set, grid.y_set), grid.colom, grid.row);
            }
        }
        // Tested apart from the coins, so a thing with both is checked for both. A platform is
        // checked one row high, whatever the height of its box.
        if (const auto* reveal = reveal_of(level, thing)) {
            for (const auto& platform : reveal->platforms) {
                check("a platform", platform.at, static_cast<int>(platform.kind->box().width()) / cell, 1);
            }
        }
    }
}

// Here by_line is the line that overwrote the cell and line the one whose thing was lost.
void nothing_is_stamped_over(Survey& level, Report& report) {
    for (const StampedOver& lost : level.data().stamped_over) {
        report.at(cell_box(lost.column, lost.row).middle(),
                  fmt::format("line {} stamps over the {} that line {} puts there: leave that cell blank",
                              lost.by_line, lost.thing, lost.line));
    }
}

}  // namespace driftpop::check
