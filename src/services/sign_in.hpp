#pragma once

#include <string_view>

#include "engine/kind.hpp"

namespace driftpop {

class Canvas;

namespace kind {
/// Signs in, fetches the cloud's copy of the save and lets the player choose when that is newer.
extern const Kind& obj_googleplay_loin;
/// The account's panel, in which that overlay ends unless it restores the save.
extern const Kind& obj_achiment;
/// The notice after a log-out.
extern const Kind& obj_googleplay_logout;
}  // namespace kind

/// Darkens the screen and writes a line across it, and a smaller one below.
void draw_notice(Canvas& canvas, std::string_view text, std::string_view text1 = {});

}  // namespace driftpop
