/*
 * Raises the block when the hero touches its bump line, then ignores him until timer 0 ends the
 * lock.
 */
#include "traps/knock_block.hpp"

#include "baked/sounds.hpp"
#include "traps/debris.hpp"
#include "traps/hero_contact.hpp"

namespace driftpop {

void KnockBlock::step() {
    constexpr int pop_height = 4;  // units
    // Runs before the early return, so a locked block still sinks: 4, 3, 2, 1, 0.
    if (y_offset_ > 0) --y_offset_;
    if (active_ || !hero_at(room(), bump_line(box()))) return;
    y_offset_ = pop_height;
    play(snd::s_trap_pop, 50);
    room().spawn(kind::object462, position());
    active_ = true;
    set_timer(0, lock_frames_);
    on_bump();
}

void KnockBlock::draw(Canvas& canvas) {
    canvas.picture(*picture, 0, {x, y - y_offset_});
}

}  // namespace driftpop
