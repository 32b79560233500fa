/*
 * Switches each platform's body on or off by the hero's height, so that he can rise through it and
 * land on top. meets_wall() is the matching search for ground that leaves such platforms out.
 */
#include "hero/one_way_platform.hpp"

#include "hero/hero.hpp"
#include "hero/kinds.hpp"

namespace driftpop {
namespace {

constexpr KindDef firm(double width) {
    return OneWayPlatform::def(width).with(trait::standable | trait::static_ground);
}

}  // namespace

namespace kind {
constinit const KindOf<OneWayPlatform> block_jump_on{"block_jump_on", firm(16).with(trait::placeable)};
constinit const KindOf<OneWayPlatform> block_jump_on32{"block_jump_on32", firm(32)};
constinit const KindOf<OneWayPlatform> block_jump_on48{"block_jump_on48", firm(48)};
constinit const KindOf<OneWayPlatform> block_jump_on64{"block_jump_on64", firm(64)};
}  // namespace kind

void OneWayPlatform::step() {
    // Heights grow downwards, so a smaller y is higher. Without a hero the body stays as it was.
    if (const Hero* hero = find_hero(room())) body().set_on(at_most(hero->y, y));
}

bool meets_wall(Room& room, const Probe& probe) {
    // Goes by the trait, not the class, so any other ground that switches its own body is passed
    // over too.
    const auto is_wall = [](const Instance& ground) { return !ground.kind().has(trait::switches_own_body); };
    return room.find(kind::block, probe, is_wall) != nullptr;
}

void add_one_way_platforms(Catalog& catalog) {
    catalog.add(kind::block_jump_on, kind::block_jump_on32, kind::block_jump_on48, kind::block_jump_on64);
}

}  // namespace driftpop
