#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.hpp"

namespace driftpop {
class Session;
}

namespace driftpop::pilot {

/// What the hero's box has to touch.
struct Target {
    Box area;
    bool on_foot = false;  ///< it counts only while he stands

    bool is_met(const Box& hero, bool on_ground) const {
        return (on_ground || !on_foot) && overlap(hero, area);
    }
};

/// What the pilot and the judge see of the hero, kept up from frame to frame.
struct Watch {
    static constexpr int most_bounces = 2;  ///< between two landings

    /// Call it after every frame.
    void update(Session& session);
    Box box() const;

    int frame = 0;
    Vec2 position;    ///< where he last was in play
    double fall = 0;  ///< units a frame, downward
    int facing = 1;
    bool in_control = false;
    std::optional<Box> ground;  ///< what he stands on
    Vec2 ground_velocity;
    int bounces = 0;   ///< since he last landed
    int rebounds = 0;  ///< bounces and stomps so far
    bool has_star = false;
    bool has_left = false;    ///< through the exit hole
    std::string_view mishap;  ///< the first thing that spoilt the run, such as the kind that hurt him
};

}  // namespace driftpop::pilot
