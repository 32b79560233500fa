#pragma once

#include "dev/pilot/route.hpp"
#include "dev/pilot/simulation.hpp"

namespace driftpop::pilot {

/// A leg, with what it names looked up in the running room.
class Goal {
public:
    /// Throws std::runtime_error when the room has no such thing.
    Goal(const Leg& leg, Simulation& simulation);

    Target target() const { return {area_, task_ == Leg::Task::stand && !is_switch_}; }
    bool is_met(const Watch& hero) const;
    /// The hero is out of the player's hands once it is met, so he need not land.
    bool ends_control() const { return task_ == Leg::Task::exit || task_ == Leg::Task::arena; }
    bool is_wait() const { return task_ == Leg::Task::wait; }

    /// Plays a beat and keeps `met` up. Gives what has spoilt the leg, if anything.
    std::string_view play(Simulation& simulation, Beat beat, bool& met) const;

private:
    std::optional<Box> find_area(const Leg& leg, Session& session);

    Leg::Task task_;
    Box area_;
    int end_frame_;
    bool is_gone_ = false;  ///< the chest was opened or the brick broken on the way
    bool is_switch_ = false;
    std::vector<Box> switches_;  ///< where the room's switches are touched
};

}  // namespace driftpop::pilot
