#include "dev/pilot/simulation.hpp"

namespace driftpop::pilot {

Simulation::Simulation(const Assets& assets, const RoomData& room) : room_(room) {
    // A count of owners would lie outside the heap, where it is not rewound.
    const SessionSetup setup{.room = {std::shared_ptr<void>(), &room}, .quiet = true};
    // Whatever is made once, on first use, must be made outside the heap too.
    Session(assets, setup).frame();

    heap::clear();
    const heap::Use use;
    session_ = new Session(assets, {.room = setup.room, .quiet = true});
}

void Simulation::frame(const Input& input) {
    const heap::Use use;
    session_->frame(input);
    watch_.update(*session_);
    ++frames_run_;
}

void Simulation::play(Beat beat) {
    const Input input = beat.input();
    for (int count = 0; count < frames_per_beat; ++count) frame(input);
}

void Simulation::play(const Beats& beats) {
    for (const Beat beat : beats) play(beat);
}

void Simulation::restore(const Moment& moment) {
    moment.memory.restore();
    watch_ = moment.watch;
}

}  // namespace driftpop::pilot
