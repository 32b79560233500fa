#pragma once

#include "engine/kind.hpp"

namespace driftpop {

class Actor;
class Instance;

/// Says over the screen, once a run, why progress is not being saved and where. Null when it is being
/// saved, or when that has been said.
Instance* tell_save_trouble(Actor& screen);

}  // namespace driftpop

/// The sliding panels of the title screen and the world map.
namespace driftpop::kind {

/// Asks whether to end the game.
extern const Kind& obj_exit_game;
/// Asks for a rating. The map takes no input while it is there.
extern const Kind& obj_rate_game;
/// The world map's menu. It holds the map's input too, but suspends nothing.
extern const Kind& game_setting;

}  // namespace driftpop::kind
