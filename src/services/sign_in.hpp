#pragma once

#include "engine/kind.hpp"

namespace driftpop {

namespace kind {
/// Signs in, fetches the cloud's copy of the save and lets the player choose when that is newer.
extern const Kind& obj_googleplay_loin;
/// The account's panel, in which that overlay ends unless it restores the save.
extern const Kind& obj_achiment;
/// The notice after a log-out.
extern const Kind& obj_googleplay_logout;
}  // namespace kind

}  // namespace driftpop
