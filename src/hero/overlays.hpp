#pragma once

#include <string_view>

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

/// The name of a gamepad button; empty for a code that is none.
std::string_view GamePad_Button_Get_String(int code);

}  // namespace driftpop
