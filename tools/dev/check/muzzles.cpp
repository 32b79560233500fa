// Where the canons fire from. A shot is seen before it arrives when the hero meets its line of fire from
// afar; where he stands in the line only right before the muzzle (on a ledge, a rung or a step by which
// the way climbs past the canon's face), the shot is born on him.

#include <cmath>
#include <optional>

#include "dev/check/rules.hpp"
#include "dev/threats.hpp"
#include "hero/hero.hpp"
#include "traps/canons.hpp"

namespace driftpop::check {
namespace {

constexpr double point_blank = 2 * cell;  // units of a shot's flight: less than half a second of it
constexpr double approach = 3 * cell;     // units of standing ground in the line, from which he sees it come

/// Whether he can stand in the cell: it is clear, and ground lies under it.
bool is_standable(const Survey& level, int column, int row) {
    return !level.meets_ground(cell_box(column, row)) && level.meets_ground(cell_box(column, row + 1));
}

/// Where his feet are when he stands in the cell.
Box hero_in(int column, int row) {
    return Hero::own_box.moved({column * cell + cell / 2.0, (row + 1.0) * cell});
}

/// Whether he can walk toward the muzzle along its line from a standing place, and see the shots come.
bool has_an_approach(const Survey& level, const Instance& canon, int column, int row) {
    const int way = muzzle_of(canon).heading.x > 0 ? 1 : -1;
    const Box far = threats::line_of_fire(canon, point_blank + approach);
    const double far_end = way > 0 ? far.right : far.left;
    for (int next = column; is_standable(level, next, row); next += way) {
        const Box hero = hero_in(next, row);
        if (!overlap(hero, far)) return false;
        if ((way > 0 ? hero.left : -hero.right) >= way * far_end - cell) return true;
    }
    return false;
}

/// The first place before the muzzle where a hero stands in its line and meets it at point-blank range.
std::optional<Box> point_blank_place(const Survey& level, const Instance& canon) {
    const bool upright = muzzle_of(canon).heading.x == 0;
    const Box near = threats::line_of_fire(canon, point_blank);
    for (int row = static_cast<int>(std::floor(near.top / cell)); row * cell <= near.bottom + cell; ++row) {
        for (int column = static_cast<int>(std::floor(near.left / cell)); column * cell <= near.right;
             ++column) {
            if (!is_standable(level, column, row) || !overlap(hero_in(column, row), near)) continue;
            // Across an upright canon's line he only ever passes.
            if (upright || !has_an_approach(level, canon, column, row)) return cell_box(column, row);
        }
    }
    return std::nullopt;
}

}  // namespace

void muzzles_are_clear(Survey& level, Report& report) {
    for (const Instance* canon : level.room().all(kind::canon)) {
        if (const std::optional<Box> place = point_blank_place(level, *canon)) {
            report.at(
                canon->position(),
                fmt::format("the {} fires point-blank at a hero who stands at {}: move the canon or the "
                            "ground, so that he meets its line from afar",
                            canon->kind().name(), cell_at(place->middle())));
        }
    }
}

}  // namespace driftpop::check
