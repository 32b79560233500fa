#pragma once

#include <optional>

#include "engine/geometry.hpp"

namespace driftpop {

enum class Motion {
    none,      ///< no body at all
    drifting,  ///< moves by its velocity alone and touches nothing
    fixed,     ///< ground that stays where it is
    carrying,  ///< ground that moves by its velocity alone
    falling,   ///< moved by gravity, forces and what it collides with
};

/// What a falling body collides as. Fixed and carrying bodies are always ground.
enum class Solidity {
    actor,   ///< collides with ground only
    ground,  ///< collides with ground and actors
    ghost,   ///< collides with nothing
};

/// A kind's physics body. No body ever rotates.
struct BodyDef {
    Motion motion = Motion::none;
    Solidity solidity = Solidity::actor;
    std::optional<Rect> shape;  ///< units, relative to the position; else the area of the instance's box
    double mass = 1;            ///< kg
    double friction = 1;
    double restitution = 0;
    double gravity = 1;  ///< the share of the world's gravity that pulls it
};

constexpr BodyDef drifting_body{.motion = Motion::drifting};
constexpr BodyDef fixed_body{.motion = Motion::fixed};
constexpr BodyDef carrying_body{.motion = Motion::carrying};

}  // namespace driftpop
