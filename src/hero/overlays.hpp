#pragma once

#include "engine/kind.hpp"

namespace driftpop {

constexpr int overlay_depth = -999;

namespace kind {
/// The menu that freezes the level.
extern const Kind& game_pause;
/// The controls editor, which freezes it too.
extern const Kind& game_pad;
/// What opens when the last heart is lost. The level goes on behind it.
extern const Kind& game_retry;
}  // namespace kind

}  // namespace driftpop
