#pragma once

#include "dev/pilot/search.hpp"

namespace driftpop::pilot {

/// Whether the boss is beaten and has left its star.
bool is_boss_beaten(Simulation& simulation);

/// Looks for keys that beat the boss, within so many frames of simulation.
Attempt win_fight(Simulation& simulation, long budget);

}  // namespace driftpop::pilot
