#pragma once

#include <functional>
#include <optional>

#include "dev/pilot/route.hpp"
#include "dev/session.hpp"

/// Finds playthroughs. For each leg of a room's route a `Survey` runs the room ahead without the hero,
/// a `Chart` gives the distance to the goal by a cheap `Model` of his moves, and a search tries the
/// most promising moves in the real game, which a `Simulation` can rewind. The `judge` has the last word.
namespace driftpop::pilot {

struct FlownLeg {
    std::string text;
    Beats keys;
};

struct Flight {
    std::vector<FlownLeg> legs;  ///< those that were made
    Recording recording;         ///< after a failure, as far as the nearest point
    std::optional<std::string> failure;
};

struct FlightOptions {
    std::vector<FlownLeg> earlier;  ///< keys that are tried before any search
    double effort = 1;              ///< multiplies the work that a leg may take
    std::function<void(const std::string&)> report = [](const std::string&) {};  ///< told of each leg
};

/// The same room, route and options always give the same flight.
Flight fly(const Assets& assets, const RoomData& room, const std::vector<Leg>& route,
           const FlightOptions& options = {});

}  // namespace driftpop::pilot
