#pragma once

#include <map>
#include <string_view>

#include "dev/pilot/goal.hpp"

namespace driftpop::pilot {

/// What came of the work on one leg.
struct Attempt {
    bool succeeded = false;
    Beats keys;                                ///< to the goal, or else to the nearest point
    bool way_is_known = true;                  ///< false when the chart saw no way by his moves
    std::map<std::string_view, int> setbacks;  ///< how often what ended a try
};

struct SearchOptions {
    long budget = 0;                  ///< frames of simulation
    int rest_beats = 0;               ///< for which he must be able to stand unharmed where the leg ends
    std::optional<Target> next_goal;  ///< it must end where the chart sees a way on to this
};

/// Looks for keys from the simulation's present moment to a goal, and leaves it at some other moment.
Attempt find_way(Simulation& simulation, const Goal& goal, const SearchOptions& options);

}  // namespace driftpop::pilot
