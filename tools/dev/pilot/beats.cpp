/*
 * Turns beats into recordings and back. Beat::input() is the one mapping from a beat to keys, and
 * to_beats() uses it again to check what it has read.
 */
#include "dev/pilot/beats.hpp"

#include <stdexcept>

#include "hero/movement_keys.hpp"

namespace driftpop::pilot {

Input Beat::input() const {
    Input input;
    input.keys.set(left_key, direction < 0).set(right_key, direction > 0);
    input.keys.set(jump_key, jump).set(shoot_key, shoot);
    return input;
}

Recording to_recording(const Beats& beats) {
    Recording recording;
    for (const Beat beat : beats) recording.append(beat.input(), frames_per_beat);
    return recording;
}

Beats to_beats(const Recording& recording) {
    Beats beats;
    for (const auto& [frames, keys, touches] : recording.stretches) {
        const Beat beat{static_cast<std::int8_t>(keys[right_key] - keys[left_key]), keys[jump_key],
                        keys[shoot_key]};
        if (frames % frames_per_beat != 0) throw std::runtime_error("keys may change only every sixth frame");
        // Left and right together give direction 0, whose input holds neither, so this comparison
        // turns them down too, like any key that a beat cannot express.
        if (beat.input().keys != keys || !touches.empty()) {
            throw std::runtime_error("only A or D, K and J may be held");
        }
        beats.insert(beats.end(), frames / frames_per_beat, beat);
    }
    return beats;
}

}  // namespace driftpop::pilot
