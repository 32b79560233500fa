#pragma once

#include <string>
#include <vector>

#include "dev/session.hpp"

namespace driftpop::pilot {

struct Verdict {
    std::vector<std::string> faults;  ///< none for a true playthrough
    long frames = 0;
    /// The most frames in a row for which he kept within `Verdict::idle_reach` of one place: a wait, or a
    /// dance on the spot, however he shuffles and hops about it.
    long longest_stay = 0;
    static constexpr double idle_reach = 4 * 16;  ///< units
    int coins_taken = 0;
    int coins_in_room = 0;  ///< with those that its bricks hold
};

/// Replays a recording in the unchanged game with a new save, and holds it to the rules of a playthrough.
Verdict judge(const Assets& assets, const std::shared_ptr<const RoomData>& room, const Recording& recording);

/// Whether the exit hole has saved the level as completed. A playthrough ends there.
bool is_completed(Session& session, const RoomData& room);

/// "[column, row]" of the cell that a point lies in.
std::string cell_name(Vec2 point);

}  // namespace driftpop::pilot
