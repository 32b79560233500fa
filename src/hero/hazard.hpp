#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// Something that costs the hero a heart when his box touches its exact shape.
class Hazard : public Actor {
public:
    /// False while a touch is harmless, as with a laser that is off.
    virtual bool hurts() const { return true; }

    /// Set by the hero whom it has hurt. A shot bursts at it; most traps take no notice.
    bool delete_ = false;
};

namespace kind {
/// Parent of every hazard. Rooms place the still spikes under the same name.
extern const KindOf<Hazard> trap_spine;
}  // namespace kind

}  // namespace driftpop
