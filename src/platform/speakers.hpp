#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <SDL_mixer.h>

#include "engine/log.hpp"
#include "engine/sound.hpp"
#include "platform/limiter.hpp"
#include "platform/sdl.hpp"

namespace driftpop {

/// Carries out the game's mixer commands. Without an audio device it does nothing.
class Speakers {
public:
    static constexpr int voice_count = 16;

    /// `assets` holds the folders sounds/ and songs/.
    Speakers(std::filesystem::path assets, Log& log);
    ~Speakers();

    /// To be called once a frame, also without commands: it moves a fade of the music along.
    void frame(std::span<const mixer::Command> commands);

    bool playing(const Sound& sound) const;

private:
    struct Deleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    struct Voice {
        const Sound* sound = nullptr;
        int priority = 0;
        long started = 0;  ///< counts the effects played before it
    };

    void obey(const mixer::PlayEffect& command);
    void obey(const mixer::StopEffect& command);
    void obey(const mixer::StopEffects& command);
    void obey(const mixer::PlayMusic& command);
    void obey(const mixer::StopMusic& command);
    void obey(const mixer::SetMusicGain& command);

    static void limit(void* self, Uint8* stream, int bytes);
    Mix_Chunk* chunk_of(const Sound& sound);
    std::optional<int> voice_for(int priority) const;

    std::filesystem::path assets_;
    Log& log_;
    sdl::Subsystem audio_{SDL_INIT_AUDIO};
    bool open_ = false;
    std::optional<Limiter> limiter_;

    std::map<const Sound*, std::unique_ptr<Mix_Chunk, Deleter>> chunks_;
    std::array<Voice, voice_count> voices_;
    long effects_played_ = 0;
    std::vector<const Sound*> started_;  ///< in this frame

    std::unique_ptr<Mix_Music, Deleter> music_;
    double gain_ = 1;
    double target_gain_ = 1;
    int fade_frames_left_ = 0;
};

}  // namespace driftpop
