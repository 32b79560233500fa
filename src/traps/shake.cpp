/*
 * Times a sideways picture offset that changes sign at a steady beat.
 */
#include "traps/shake.hpp"

#include "engine/canvas.hpp"

namespace driftpop {

void Shake::start(int first_swing) {
    offxet_ = reach_;
    frames_left_ = first_swing;
}

void Shake::stop() {
    offxet_ = 0;
    frames_left_ = 0;
}

void Shake::step() {
    // Zero means at rest, so start(0) leans without ever swinging; start(1) swings on the next
    // step.
    if (frames_left_ == 0 || --frames_left_ > 0) return;
    swing();
    frames_left_ = frames_a_swing_;
}

void Shake::draw(Canvas& canvas, const Instance& instance, const Style& style) const {
    canvas.picture(*instance.picture, instance.frame(), instance.position() + Vec2{offxet_, 0}, style);
}

}  // namespace driftpop
