#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/instance.hpp"

namespace driftpop {

/// What can cost the hero a heart, and how long he could see it coming. The probe, `sweep` and the pilot
/// blame a lost heart by this one rule.
namespace threats {

/// The kinds that hurt by touch, in the order in which a touch is blamed: water, a boss, an enemy and
/// a hazard (shots among them).
std::span<const Kind* const> harmful_kinds();

/// What most likely hurts a hero with this box: the first harmful thing that touches it, or else lies
/// within a few units of it, or else a big block on his head. Null if there is none.
const Instance* first_touching(Room& room, const Box& hero);

/// "water", the kind's name, or "a shot or a crush" for none.
std::string_view name_of(const Instance* culprit);

}  // namespace threats

/// Keeps up for how long each threat has been in view, frame by frame, and blames a lost heart at the
/// frame of the hit, while what hit him is still there.
///
/// A thing that hatches from another or changes form (a volcano's rock, a falling block, a wave's next
/// segment) counts from when its source came into view; a canon's shot from when its canon was in
/// view and firing toward him.
class Witness {
public:
    struct Blame {
        std::string_view culprit;
        std::optional<long> in_sight;  ///< frames for which it had been in view at the hit
        std::optional<Vec2> place;     ///< where he was
    };

    /// Call it after every frame.
    void update(Room& room, long frame);
    /// What hurt him in the frame last given to `update`: call it in the frame where he is hit.
    Blame blame() const;
    /// The frame since which it has been in view, if it is.
    std::optional<long> since(const Instance* instance) const;

private:
    struct Sighting {
        Handle<> instance;
        long since = 0;
        Box box;  ///< where it was last seen
    };
    struct Suspect {
        bool found = false;  ///< else he touches nothing harmful
        std::string_view culprit;
        std::optional<long> since;
        Vec2 place;
    };

    void forget_the_unseen(Room& room, std::vector<Sighting>& gone);
    void sight_the_new(Room& room, long frame, const std::vector<Sighting>& gone);
    Suspect suspect_at(Room& room, Vec2 hero) const;

    std::vector<Sighting> seen_;
    std::vector<const Instance*> awake_before_;  ///< the threats of the previous frame, sorted
    std::optional<Vec2> hero_;                   ///< where he last was in play
    std::optional<Vec2> hero_before_;
    Suspect suspect_;  ///< what touched him in the last frame
    Suspect suspect_before_;
    long frame_ = 0;
};

}  // namespace driftpop
