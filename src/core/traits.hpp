#pragma once

#include "engine/kind.hpp"

/// What earlier code has to know about kinds that come later. Each holds for the exact kind only.
namespace driftpop::trait {

/// The activation pass leaves it awake wherever it is.
constexpr Traits never_suspended{1 << 0};
/// The activation pass suspends it but leaves its body on, so what stands on it stays there.
constexpr Traits always_solid{1 << 1};
/// It switches its body on by a rule of its own, which the activation pass does not overrule.
constexpr Traits switches_own_body{1 << 2};
/// It runs on while an overlay has frozen the level.
constexpr Traits never_frozen{1 << 3};

/// Ground on which the hero's respawn point may be recorded.
constexpr Traits standable{1 << 4};
/// Ground to which the hero does not tie himself by a friction joint.
constexpr Traits static_ground{1 << 5};
/// An enemy that hurts from every side and cannot be stomped.
constexpr Traits always_harmful{1 << 6};

/// Meant to stand in a level: the room check wants to see it in at least one.
constexpr Traits placeable{1 << 7};

}  // namespace driftpop::trait
