/*
 * Playing or stopping an effect changes the voices at once, while its command waits for
 * `end_frame`.
 */
#include "engine/audio.hpp"

#include <algorithm>

namespace driftpop {

void Audio::play(const Sound& sound, int priority) {
    voices_.push_back({&sound, sound.frames});
    commands_.emplace_back(mixer::PlayEffect{&sound, priority});
}

void Audio::stop(const Sound& sound) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.sound == &sound; });
    commands_.emplace_back(mixer::StopEffect{&sound});
}

bool Audio::is_playing(const Sound& sound) const {
    return std::ranges::find(voices_, &sound, &Voice::sound) != voices_.end();
}

void Audio::stop_effects() {
    voices_.clear();
    commands_.emplace_back(mixer::StopEffects{});
}

bool Audio::has_song(std::string_view file) const {
    return std::ranges::find(songs_, file) != songs_.end();
}

void Audio::end_frame() {
    // A sound of 3 frames counts as playing until the third `end_frame` after it began.
    for (Voice& voice : voices_) --voice.frames_left;
    std::erase_if(voices_, [](const Voice& voice) { return voice.frames_left <= 0; });
    // Swapping and then clearing replaces the last batch and reuses its storage for the next.
    frame_commands_.swap(commands_);
    commands_.clear();
}

}  // namespace driftpop
