/*
 * Turns a room's data into boxes and answers questions of place about them. The constructor lists
 * each placement with its box, then draws the zones and the lasting ground out of that list, which
 * stays unchanged afterwards. The queries compare these stored boxes, so they describe the room as
 * placed, whatever happens later in the session.
 */
#include "dev/check/survey.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "core/traits.hpp"
#include "dev/check/needs.hpp"

namespace driftpop::check {
namespace {

/// Many kinds are gone or elsewhere once their creation handler has run, so no instance can be asked.
Box box_of(const Placement& placement) {
    const Box own = placement.kind->box();
    const Vec2 size = placement.size.value_or(Vec2{own.width(), own.height()});
    // Scales the kind's own left edge to the placed size: an edge at -4 of a box 16 wide lies at
    // -8 when placed 32 wide. Facing left mirrors that to 8 - 32 = -24.
    const double near = own.left * size.x / own.width();
    const double left = placement.facing < 0 ? -near - size.x : near;
    const double top = own.top * size.y / own.height();
    return Box{left, top, left + size.x - 1, top + size.y - 1}.moved(placement.at);
}

}  // namespace

std::string cell_at(Vec2 point) {
    return fmt::format("[{:.0f}, {:.0f}]", std::floor(point.x / cell), std::floor(point.y / cell));
}

Survey::Survey(const Assets& assets, std::shared_ptr<const RoomData> data)
    : catalog_(assets.catalog()), data_(std::move(data)), session_(assets, {.room = data_, .quiet = true}) {
    // The list has to be complete before the first call of all(), which reads it.
    for (const Placement& placement : data_->placements) things_.push_back({placement, box_of(placement)});
    for (const Thing* zone : all(names::zone)) zones_.push_back(zone->box);

    const auto slaves = all(names::brick_slaves);
    for (const Thing* block : all("block block_jump_on_dog")) {
        // Ground that shares its exact box with a slave goes when the brick does, so it is left
        // out.
        const auto breaks_it = [&](const Thing* slave) { return slave->box == block->box; };
        if (std::ranges::none_of(slaves, breaks_it)) ground_.push_back(block->box);
    }
}

// The pointers lead into things_ and last no longer than the survey; they keep the order of the
// placements.
std::vector<const Thing*> Survey::all(std::string_view names) const {
    std::map<const Kind*, bool> wanted;
    std::vector<const Thing*> found;
    for (const Thing& thing : things_) {
        if (!wanted.contains(thing.kind)) wanted[thing.kind] = is_named(*thing.kind, names);
        if (wanted[thing.kind]) found.push_back(&thing);
    }
    return found;
}

bool Survey::meets_ground(const Box& area) const {
    return std::ranges::any_of(ground_, [&](const Box& block) { return overlap(block, area); });
}

std::vector<Box> Survey::zones_of(const Thing& thing) const {
    std::vector<Box> zones = zones_;
    std::erase_if(zones, [&](const Box& zone) { return !overlap(zone, thing.box); });
    return zones;
}

// A single zone has to overlap both; two zones that hold one each do not count.
bool Survey::share_a_zone(const Thing& a, const Thing& b) const {
    if (a.kind->has(trait::never_suspended) || b.kind->has(trait::never_suspended)) return true;
    return std::ranges::any_of(zones_of(a), [&](const Box& zone) { return overlap(zone, b.box); });
}

}  // namespace driftpop::check
