#pragma once

#include "hero/hazard.hpp"

namespace driftpop {

/// A spinning blade. The big one, `spr_saw`, is drawn with a hub that stands still.
class Saw : public Hazard {
public:
    void draw(Canvas& canvas) override;
};

}  // namespace driftpop
