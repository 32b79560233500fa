#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// Something in a cell of its own that the fairy can fetch for the hero.
class Treasure : public Actor {
public:
    /// Credits it to the player and removes it.
    virtual void collect() = 0;
};

namespace kind {
/// Parent of all that the fairy fetches.
extern const KindOf<Treasure> fairy_treasure;
}  // namespace kind

}  // namespace driftpop
