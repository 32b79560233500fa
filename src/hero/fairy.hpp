#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// Lets the fairy appear beside a hero who has just arrived, if the player has bought any of her gifts.
void summon_fairy(const Actor& hero);

}  // namespace driftpop
