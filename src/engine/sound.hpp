#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace driftpop {

/// A sound effect, baked to the file sounds/NAME.wav.
struct Sound {
    std::string_view name;
    int frames = 0;  ///< its length, so that the simulation knows what is playing without asking a mixer
};

/// What a frame asks of the mixer.
namespace mixer {

struct PlayEffect {
    const Sound* sound;
    int priority;  ///< the larger wins when voices run out
};
struct StopEffect {
    const Sound* sound;
};
struct StopEffects {};
/// Replaces the one music stream by the looping file songs/FILE, at gain 1.
struct PlayMusic {
    std::string file;
};
struct StopMusic {};
struct SetMusicGain {
    double gain;  ///< 0 to 1
    int fade_ms;  ///< 0 is at once
};

using Command = std::variant<PlayEffect, StopEffect, StopEffects, PlayMusic, StopMusic, SetMusicGain>;

}  // namespace mixer
}  // namespace driftpop
