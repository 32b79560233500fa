/*
 * Adds up a level's coins and chests and holds them to limits that differ between boss levels and
 * ordinary ones. The count comes from the placements alone, so it needs no running session and
 * serves sums over many levels as well. A boss level must place neither chest nor star, while an
 * ordinary one needs a fixed number of both and a total of coins within a range.
 */
#include "dev/check/treasure.hpp"

#include <algorithm>

#include "core/room_numbers.hpp"
#include "dev/check/needs.hpp"
#include "dev/check/rules.hpp"
#include "pickups/chest.hpp"
#include "pickups/coin.hpp"
#include "pickups/coin_brick.hpp"

namespace driftpop::check {
namespace {

constexpr int chests_a_level = 3;
constexpr int fewest_coins = 100;
constexpr int most_coins = 200;

void check_boss_level(const Survey& level, Report& report) {
    // Only a level that ends a world can get here without a boss.
    if (level.all(names::bosses).empty()) report.about_room("is the last level of its world and has no boss");
    for (const Thing* chest : level.all(names::chests)) report.about(*chest, "is a chest in a boss level");
    for (const Thing* star : level.all("star")) {
        report.about(*star, "is one too many: the boss leaves the star");
    }
}

void check_ordinary_level(const Survey& level, Report& report) {
    const Hoard hoard = hoard_of(level.data());
    if (const auto stars = level.all("star").size(); stars != 1) {
        report.about_room(fmt::format("has {} stars, not 1", stars));
    }
    if (hoard.chests.size() != chests_a_level) {
        report.about_room(fmt::format("has {} chests, not {}", hoard.chests.size(), chests_a_level));
    }
    // Grids alone may lift the ceiling: with 260 coins in grids the limit is 260, so a single
    // placed coin on top is reported. With 150 in grids it stays at 200.
    const int most = std::max(most_coins, hoard.grid_coins);
    if (hoard.coins() < fewest_coins || hoard.coins() > most) {
        report.about_room(fmt::format("has {} coins ({} placed, {} in bricks, {} in grids), not {} to {}",
                                      hoard.coins(), hoard.placed_coins, hoard.brick_coins, hoard.grid_coins,
                                      fewest_coins, most));
    }
}

}  // namespace

Hoard hoard_of(const RoomData& room) {
    Hoard hoard;
    for (const Placement& placement : room.placements) {
        const Kind& kind = *placement.kind;
        if (kind == kind::obj_coin) ++hoard.placed_coins;
        // Each placement of such a kind counts as one coin, unlike a grid, which counts one for
        // each of its positions.
        if (kind == kind::trap_brick_coin || is_named(kind, names::brick_slaves)) ++hoard.brick_coins;
        if (const auto* brick = CoinBrick::row_of(kind)) {
            hoard.grid_coins += static_cast<int>(brick->coin_positions().size());
        }
        if (const auto* chest = ChestMarker::row_of(kind)) {
            hoard.chests.push_back({placement.at, chest->character, chest->points});
        }
    }
    return hoard;
}

void holds_its_share_of_treasure(Survey& level, Report& report) {
    const int number = level_of_room(level.data().name);
    // A number of 0 would pass as a multiple, so only positive ones can end a world. A draft
    // without a level number is still judged as a boss level if it places a boss.
    const bool ends_a_world = number > 0 && number % levels_per_world == 0;
    if (ends_a_world || !level.all(names::bosses).empty()) {
        check_boss_level(level, report);
    } else {
        check_ordinary_level(level, report);
    }
}

}  // namespace driftpop::check
