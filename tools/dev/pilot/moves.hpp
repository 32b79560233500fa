#pragma once

#include "dev/pilot/beats.hpp"

namespace driftpop::pilot {

/// What the hero does from one decision to the next.
struct Move {
    static constexpr int most_beats = 40;

    Beat at(int beat) const { return beat < std::ssize(script) ? script[beat] : Beat{.direction = drift}; }
    /// Whether the next decision is due after so many beats.
    bool is_over(int beats, bool on_ground, bool rebounded) const {
        return rebounded || beats >= most_beats || (beats >= least_beats && (on_ground || !until_landing));
    }

    Beats script;
    std::int8_t drift = 0;  ///< the direction held after the script
    int least_beats = 1;
    bool until_landing = true;
    double reluctance = 0;  ///< frames added to its cost, so that the plainer of two ways is taken
    bool is_travel = true;  ///< false for a move that gets nowhere by itself
};

/// For a hero who stands, or one who is in the air after a step off a ledge, a bounce or a stomp.
const std::vector<Move>& moves_from(bool on_ground);

}  // namespace driftpop::pilot
