#pragma once

#include "core/game.hpp"
#include "core/traits.hpp"
#include "engine/canvas.hpp"
#include "engine/reals.hpp"

namespace driftpop {

/// An instance that knows the game it lives in: the base of every family's class.
class Actor : public Instance {
public:
    Game& game() const { return static_cast<Game&>(room().engine()); }
    Globals& globals() const { return game().globals; }
    Store& store() const { return game().store; }
    Controls& controls() const { return game().controls(); }
    Random& random() const { return game().random(); }

    /// Plays an effect unless effects are switched off.
    void play(const Sound& sound, int priority) const;
    /// The same, and only if the player can see where it comes from.
    void play_at(Vec2 source, const Sound& sound, int priority) const;
    /// The same, and only if that effect is not playing already.
    void play_alone_at(Vec2 source, const Sound& sound, int priority) const;
};

/// Whether a point is in the view, edges included, and not under the closed cover of a secret zone.
bool On_Screen(Room& room, Vec2 point);

}  // namespace driftpop
