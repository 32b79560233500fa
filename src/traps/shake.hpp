#pragma once

#include "engine/instance.hpp"

namespace driftpop {

/// The sideways trembling that warns of a fall. It moves only the picture, never the box.
class Shake {
public:
    /// `reach` is in units to either side.
    constexpr Shake(double reach, int frames_a_swing) : reach_(reach), frames_a_swing_(frames_a_swing) {}

    /// Leans to the right, and swings over after so many further calls of `step`.
    void start(int first_swing);
    void stop();
    /// Counts one frame. Call it first in the owner's step.
    void step();
    /// Leans the other way, or to the right from rest.
    void swing() { offxet_ = offxet_ == 0 ? reach_ : -offxet_; }

    /// Draws the instance's current frame where the shake has put it.
    void draw(Canvas& canvas, const Instance& instance, const Style& style = {}) const;

private:
    double reach_;
    int frames_a_swing_;
    int frames_left_ = 0;
    double offxet_ = 0;
};

}  // namespace driftpop
