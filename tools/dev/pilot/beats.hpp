#pragma once

#include <cstdint>
#include <vector>

#include "dev/recording.hpp"

namespace driftpop::pilot {

/// So that a person could do the same, a playthrough's keys change only from one beat to the next.
constexpr int frames_per_beat = 6;

/// The keys that are held for one beat.
struct Beat {
    std::int8_t direction = 0;  ///< -1, 0 or +1
    bool jump = false;
    bool shoot = false;

    Input input() const;
    friend bool operator==(Beat, Beat) = default;
};

using Beats = std::vector<Beat>;

inline void append(Beats& beats, const Beats& more) {
    beats.insert(beats.end(), more.begin(), more.end());
}

Recording to_recording(const Beats& beats);
/// Throws std::runtime_error for a stretch that is no whole number of beats.
Beats to_beats(const Recording& recording);

}  // namespace driftpop::pilot
