/*
 * Keeps a boss's shot at its set velocity and, in the step in which something ends it, puts its
 * burst or bursts in its place.
 */
#include "enemies/bosses/boss_shot.hpp"

#include "core/level_kinds.hpp"
#include "hero/one_way_platform.hpp"
#include "hero/water.hpp"

namespace driftpop {

void BossShot::step() {
    body().set_velocity({speedx, speedy});

    int bursts = int{meets_ground()} + int{delete_};
    // Hero and ground in one step give 2 bursts, or 1 with this flag. Water is added after the
    // cap, so it can still bring a capped shot to 2.
    if (row_.hero_and_ground_burst_once && bursts > 1) bursts = 1;
    if (meets_water()) ++bursts;

    for (int i = 0; i < bursts; ++i) {
        room().spawn(*row_.burst, position(), row_.burst_depth.value_or(depth - 1));
    }
    if (bursts > 0) remove();
}

void BossShot::on_animation_end() {
    // Without the picture test each end of the grown animation would start it over.
    if (row_.grown && picture != row_.grown) animate(*row_.grown);
}

bool BossShot::meets_ground() const {
    const auto stops_it = [this](const Instance& ground) {
        const bool arena_platform =
            ground.kind() == kind::block_jump_on || ground.kind() == kind::block_jump_on64;
        return !(arena_platform && row_.passes_arena_platforms);
    };
    return room().find(kind::block, Circle{position(), row_.reach}, stops_it) != nullptr;
}

bool BossShot::meets_water() const {
    if (row_.water == Water::ignored) return false;
    if (row_.water == Water::touching_box) return room().meets(kind::watter_a, box());
    return room().meets(kind::watter_a, Circle{position(), row_.reach});
}

}  // namespace driftpop
