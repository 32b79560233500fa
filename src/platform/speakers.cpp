#include "platform/speakers.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace driftpop {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;  // 23 ms
constexpr int loop_forever = -1;
constexpr int every_voice = -1;

}  // namespace

Speakers::Speakers(std::filesystem::path assets, Log& log) : assets_(std::move(assets)), log_(log) {
    // Mixed in floating point, whose sums SDL does not cut at full scale, so that the limiter sees how loud
    // the mix would be and can bring it under full scale before it becomes the device's integers.
    open_ = audio_.running() &&
            Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, 2, buffer_samples, nullptr,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0;
    if (!open_) {
        log_.warn(fmt::format("playing without sound: {}", SDL_GetError()));
        return;
    }
    Mix_AllocateChannels(voice_count);
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    limiter_.emplace(channels, rate);
    Mix_SetPostMix(&Speakers::limit, this);
}

Speakers::~Speakers() {
    if (!open_) return;
    Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Speakers::frame(std::span<const mixer::Command> commands) {
    if (!open_) return;
    started_.clear();
    for (const mixer::Command& command : commands) {
        std::visit([this](const auto& what) { obey(what); }, command);
    }
    if (fade_frames_left_ > 0) gain_ += (target_gain_ - gain_) / fade_frames_left_--;
    Mix_VolumeMusic(static_cast<int>(std::lround(gain_ * MIX_MAX_VOLUME)));
    // A song starts only now, so that one which this frame also mutes is never heard.
    if (music_ && !Mix_PlayingMusic()) Mix_PlayMusic(music_.get(), loop_forever);
}

bool Speakers::playing(const Sound& sound) const {
    for (int voice = 0; voice < voice_count; ++voice) {
        if (voices_[voice].sound == &sound && Mix_Playing(voice)) return true;
    }
    return false;
}

/// An effect that a frame starts more than once (six bricks that break together) is heard once: its copies
/// would run in step and add up to one sound as many times as loud.
void Speakers::obey(const mixer::PlayEffect& command) {
    if (std::ranges::find(started_, command.sound) != started_.end()) return;
    Mix_Chunk* chunk = chunk_of(*command.sound);
    const std::optional<int> voice = voice_for(command.priority);
    if (!chunk || !voice) return;
    Mix_PlayChannel(*voice, chunk, 0);
    voices_[*voice] = {command.sound, command.priority, effects_played_++};
    started_.push_back(command.sound);
}

void Speakers::obey(const mixer::StopEffect& command) {
    for (int voice = 0; voice < voice_count; ++voice) {
        if (voices_[voice].sound == command.sound) Mix_HaltChannel(voice);
    }
}

void Speakers::obey(const mixer::StopEffects&) {
    Mix_HaltChannel(every_voice);
}

void Speakers::obey(const mixer::PlayMusic& command) {
    const std::filesystem::path file = assets_ / "songs" / command.file;
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_) log_.warn(fmt::format("{}: {}", file.string(), SDL_GetError()));
    obey(mixer::SetMusicGain{1, 0});
}

void Speakers::obey(const mixer::StopMusic&) {
    music_.reset();
}

void Speakers::obey(const mixer::SetMusicGain& command) {
    target_gain_ = std::clamp(command.gain, 0.0, 1.0);
    fade_frames_left_ = command.fade_ms * 60 / 1000;
    if (fade_frames_left_ <= 0) gain_ = target_gain_;
}

/// Runs on the audio thread, which alone touches the limiter once it is set up.
void Speakers::limit(void* self, Uint8* stream, int bytes) {
    const std::span samples(reinterpret_cast<float*>(stream),
                            static_cast<std::size_t>(bytes) / sizeof(float));
    static_cast<Speakers*>(self)->limiter_->process(samples);
}

/// Null for a file that cannot be played, which is reported once.
Mix_Chunk* Speakers::chunk_of(const Sound& sound) {
    const auto [entry, is_new] = chunks_.try_emplace(&sound);
    if (is_new) {
        const std::filesystem::path file = assets_ / "sounds" / fmt::format("{}.wav", sound.name);
        entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (!entry->second) log_.warn(fmt::format("{}: {}", file.string(), SDL_GetError()));
    }
    return entry->second.get();
}

/// A free voice, else the oldest of the least important ones unless it outranks the new effect.
std::optional<int> Speakers::voice_for(int priority) const {
    for (int voice = 0; voice < voice_count; ++voice) {
        if (!Mix_Playing(voice)) return voice;
    }
    const auto weakest = std::ranges::min_element(
        voices_, {}, [](const Voice& voice) { return std::tuple(voice.priority, voice.started); });
    if (weakest->priority > priority) return std::nullopt;
    return static_cast<int>(weakest - voices_.begin());
}

}  // namespace driftpop
