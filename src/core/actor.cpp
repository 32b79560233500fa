/*
 * Passes a sound through a chain of tests: `play_alone_at` asks whether it is already playing,
 * `play_at` whether its source is on screen, and `play` whether effects are on.
 */
#include "core/actor.hpp"

#include "core/level_kinds.hpp"

namespace driftpop {

void Actor::play(const Sound& sound, int priority) const {
    if (globals().sfx) game().audio().play(sound, priority);
}

void Actor::play_at(Vec2 source, const Sound& sound, int priority) const {
    if (On_Screen(room(), source)) play(sound, priority);
}

void Actor::play_alone_at(Vec2 source, const Sound& sound, int priority) const {
    if (!game().audio().is_playing(sound)) play_at(source, sound, priority);
}

bool On_Screen(Room& room, Vec2 point) {
    if (!room.view.contains(point)) return false;
    const Instance* blocker = room.find(kind::visibility_blocker, point);
    // Only a fully opaque cover hides the point; one faded to 0.5 does not.
    return !blocker || less(blocker->alpha, 1);
}

}  // namespace driftpop
