#pragma once

#include <string>
#include <vector>

#include "engine/sound.hpp"

namespace driftpop {

/// The simulation's side of sound: it writes the mixer's commands and knows by counting frames which
/// effects still play, so that a run is the same with and without a sound card.
class Audio {
public:
    /// `songs` are the names of the music files that exist.
    explicit Audio(std::vector<std::string> songs) : songs_(std::move(songs)) {}

    void play(const Sound& sound, int priority);
    void stop(const Sound& sound);
    bool is_playing(const Sound& sound) const;
    void stop_effects();

    bool has_song(std::string_view file) const;
    void play_music(std::string_view file) { commands_.emplace_back(mixer::PlayMusic{std::string(file)}); }
    void stop_music() { commands_.emplace_back(mixer::StopMusic{}); }
    void set_music_gain(double gain, int fade_ms = 0) {
        commands_.emplace_back(mixer::SetMusicGain{gain, fade_ms});
    }

    /// Closes the frame: what it asked for becomes `frame_commands`.
    void end_frame();
    const std::vector<mixer::Command>& frame_commands() const { return frame_commands_; }

private:
    struct Voice {
        const Sound* sound;
        int frames_left;
    };

    std::vector<std::string> songs_;
    std::vector<Voice> voices_;
    std::vector<mixer::Command> commands_;
    std::vector<mixer::Command> frame_commands_;
};

}  // namespace driftpop
