#pragma once

#include <optional>
#include <string>

#include "core/game.hpp"

namespace driftpop {

/// The first rule that has to hold after every frame, whatever is played, and does not.
std::optional<std::string> broken_invariant(Game& game);

}  // namespace driftpop
