/*
 * Answers two questions by probing the room: whether a watcher can see the hero, and whether
 * something has met water.
 */
#include "enemies/senses.hpp"

#include "core/level_kinds.hpp"
#include "hero/hero.hpp"

namespace driftpop {

const Instance* spot_hero(const Instance& watcher, const Probe& sight) {
    constexpr double knee_height = 5;
    const Instance* hero = watcher.room().find(kind::char_, sight);
    if (!hero) return nullptr;
    const bool screened =
        watcher.room().meets(kind::block, across(watcher.x, hero->x, watcher.y - knee_height));
    return screened ? nullptr : hero;
}

bool splash_if_wet(const Instance& faller, const Probe& wet_part, int depth) {
    const Instance* water = faller.room().find(kind::watter_a, wet_part);
    // No earlier splash is remembered, so a caller that stays in the water makes another with each
    // call.
    if (water) splash(*water, faller.x, depth);
    return water != nullptr;
}

}  // namespace driftpop
