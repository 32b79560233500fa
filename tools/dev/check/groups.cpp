// What works together has to be awake together.

#include <algorithm>

#include "dev/check/rules.hpp"
#include "pickups/brick_group.hpp"
#include "pickups/coin_brick.hpp"

namespace driftpop::check {
namespace {

// A group's row names its slave and its erasers; they are matched from that side, which is why
// master_of() has to search the catalog.
bool belongs_to(const Kind& kind, const BrickMaster::Constants& group) {
    return kind == *group.slave || std::ranges::count(group.erasers, &kind) > 0;
}

/// Null for a kind that is neither a brick slave nor an eraser.
const Kind* master_of(const Kind& member, const Catalog& catalog) {
    for (const auto& [name, kind] : catalog.kinds()) {
        const auto* group = BrickMaster::row_of(*kind);
        if (group && belongs_to(member, *group)) return kind;
    }
    return nullptr;
}

}  // namespace

// Compares direct neighbours only: same kind, exactly one cell to the right. In a row of three,
// the first and the last need not share a zone as long as each shares one with the middle.
void rows_lie_in_one_zone(Survey& level, Report& report) {
    const auto members = level.all("trap_srow_line trap_sword_line_right_to_left");
    for (const Thing* member : members) {
        for (const Thing* next : members) {
            const bool follows = next->kind == member->kind && next->at == member->at + Vec2{cell, 0};
            if (follows && !level.share_a_zone(*member, *next)) {
                report.about(*member, "shares no activation zone with the next of its row");
            }
        }
    }
}

void brick_groups_lie_in_one_zone(Survey& level, Report& report) {
    for (const Thing* member : level.all("trap_brick_coin_slave* room_draw_tiles_delete*")) {
        // The patterns above may match only kinds that some BrickMaster row names, because the
        // result is used at once and null would not do.
        const std::string_view master = master_of(*member->kind, level.catalog())->name();
        const auto is_awake_with_it = [&](const Thing* one) { return level.share_a_zone(*member, *one); };
        // True for an empty list as well, so a room without the master is reported too. One master
        // in a shared zone is enough.
        if (std::ranges::none_of(level.all(master), is_awake_with_it)) {
            report.about(*member, fmt::format("needs a {} in its activation zone", master));
        }
    }
}

void coin_bricks_lie_with_their_grids(Survey& level, Report& report) {
    for (const Thing& brick : level.things()) {
        const auto* row = CoinBrick::row_of(*brick.kind);
        if (!row) continue;
        const std::vector<Box> zones = level.zones_of(brick);
        // Any zone of the brick will do for a coin, and different coins may lie in different
        // zones. The first coin outside them ends the search, so a brick is reported once.
        for (const Vec2 coin : row->coin_positions()) {
            const auto holds_it = [&](const Box& zone) { return overlap(zone, one_cell.moved(coin)); };
            if (std::ranges::any_of(zones, holds_it)) continue;
            report.about(brick, fmt::format("shares no activation zone with its coin at {}", cell_at(coin)));
            break;
        }
    }
}

}  // namespace driftpop::check
