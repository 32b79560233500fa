/*
 * Decides which instances of a room run. A pass collects the activation zones that touch the view,
 * wakes the sleepers in them, then goes over the awake and suspends those in none. Freezing
 * suspends nearly everything whatever the zones say, and thawing wakes it all and leaves the
 * sorting to the next pass.
 */
#include "core/activation.hpp"

#include <algorithm>

#include "core/kinds.hpp"
#include "core/level_kinds.hpp"

namespace driftpop {
namespace {

constexpr double view_margin = 16;  // units

constexpr KindOf<Instance> never_deactive{
    "never_deactive", {.box = one_cell, .traits = trait::never_suspended | trait::placeable}};

// Compares the direct parent only: a kind derived from a child of `secret_parent` does not count.
bool is_secret_zone(const Instance& instance) {
    return instance.kind().def().parent == &kind::secret_parent;
}

std::vector<Box> live_zones(Room& room) {
    const Box near = Box{room.view.x, room.view.y, room.view.right(), room.view.bottom()}.grown(view_margin);
    std::vector<Box> live;
    for (const Instance* zone : room.all(never_deactive)) {
        // The whole zone goes in, not just its part in view. With the view at x 0 to 368, a zone
        // from 300 to 900 keeps an instance at 850 awake.
        if (overlap(zone->box(), near)) live.push_back(zone->box());
    }
    return live;
}

bool lies_in(const std::vector<Box>& zones, const Instance& instance) {
    const Box box = instance.box();
    return std::ranges::any_of(zones, [&](const Box& zone) { return overlap(box, zone); });
}

bool is_open_block(const Instance& instance) {
    return instance.kind().is(kind::block_knock) && !instance.body().is_on();
}

}  // namespace

void run_activation_pass(Room& room) {
    const std::vector<Box> zones = live_zones(room);
    // This loop only wakes. Bodies are switched back on in the loop over the awake, so it has to
    // come second.
    for (Instance* sleeper : room.suspended_instances()) {
        if (lies_in(zones, *sleeper) && !is_open_block(*sleeper)) sleeper->wake();
    }
    for (Instance* instance : room.awake_instances()) {
        const Kind& kind = instance->kind();
        // Asked before the zones: an open block inside a live zone would otherwise have its body
        // switched on, which closes it.
        if (is_open_block(*instance)) {
            instance->suspend();  // until its switch closes it
        } else if (kind.has(trait::never_suspended) || is_secret_zone(*instance) ||
                   lies_in(zones, *instance)) {
            if (instance->has_body() && !kind.has(trait::switches_own_body)) instance->body().set_on(true);
        } else {
            // Kinds that are `always_solid` keep their body on while they sleep.
            if (instance->has_body() && !kind.has(trait::always_solid)) instance->body().set_on(false);
            instance->suspend();
        }
    }
}

void freeze_level(Instance& overlay) {
    Room& room = overlay.room();
    room.pause_physics(true);
    for (Instance* instance : room.awake_instances()) {
        const bool spared =
            instance == &overlay || instance->kind().has(trait::never_frozen) || is_secret_zone(*instance);
        if (!spared) instance->suspend();
    }
}

void thaw_level(Room& room) {
    room.pause_physics(false);
    room.wake_all();
}

void add_activation_zone(Catalog& catalog) {
    catalog.add(never_deactive);
}

}  // namespace driftpop
