#pragma once

#include "dev/pilot/beats.hpp"
#include "dev/pilot/rewindable_heap.hpp"
#include "dev/pilot/watch.hpp"
#include "dev/session.hpp"

namespace driftpop::pilot {

/// The real game, with a way back to any moment that was saved. Only one can exist at a time, and it
/// must not be run out of its room.
class Simulation {
public:
    struct Moment {
        heap::Snapshot memory;
        Watch watch;
    };

    /// Both must outlive it.
    Simulation(const Assets& assets, const RoomData& room);

    void frame(const Input& input = {});
    void play(Beat beat);
    void play(const Beats& beats);

    const RoomData& room() const { return room_; }
    const Watch& watch() const { return watch_; }
    /// All frames run so far, rewound or not: the measure of the pilot's work.
    long frames_run() const { return frames_run_; }

    Moment save() const { return {heap::Snapshot::take(), watch_}; }
    /// The same in far less memory, given a moment not long before.
    Moment save_after(const Moment& earlier) const { return {earlier.memory.take_next(), watch_}; }
    void restore(const Moment& moment);

    /// Every access to the game goes through here, since even a search of the room may allocate.
    /// `question` must put what it allocates nowhere but in its answer, which is copied out of the heap.
    auto ask(auto question) {
        const auto answer = [&] {
            const heap::Use use;
            return question(*session_);
        }();
        return std::remove_const_t<decltype(answer)>(answer);
    }

private:
    const RoomData& room_;
    Session* session_ = nullptr;  ///< lies in the rewindable heap and is never destroyed
    Watch watch_;
    long frames_run_ = 0;
};

}  // namespace driftpop::pilot
