#include "platform/limiter.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace driftpop {

// Why no sample passes the ceiling: the gain put on a frame is the mean of the held gains of the
// `look_ahead_` frames that came after it, and each of those is at most the least gain needed over a
// window of `look_ahead_` frames that reaches back to it. So every term, and the mean, is at most what that
// frame needs.

Limiter::Limiter(int channels, int sample_rate)
    : channels_(channels),
      look_ahead_(std::max(1, static_cast<int>(std::lround(look_ahead_seconds * sample_rate)))),
      release_step_(1 - std::exp(-1 / (release_seconds * sample_rate))),
      needs_(static_cast<std::size_t>(look_ahead_) + 1),
      held_(static_cast<std::size_t>(look_ahead_), 1.0),
      held_sum_(look_ahead_),
      delayed_(static_cast<std::size_t>(latency_frames() * channels), 0.0F) {}

void Limiter::process(std::span<float> samples) {
    const auto frame_size = static_cast<std::size_t>(channels_);
    for (std::size_t start = 0; start + frame_size <= samples.size(); start += frame_size) {
        float* frame = &samples[start];
        const double least = least_gain_ahead(gain_needed(frame));
        held_gain_ = std::min(least, held_gain_ + (1 - held_gain_) * release_step_);

        const auto slot = static_cast<std::size_t>(frame_ % look_ahead_);
        held_sum_ += held_gain_ - held_[slot];
        held_[slot] = held_gain_;
        // Summed afresh once a round, so that rounding cannot pile up over a long game.
        if (slot == 0) held_sum_ = std::accumulate(held_.begin(), held_.end(), 0.0);
        const auto gain = static_cast<float>(held_sum_ / look_ahead_);

        if (!delayed_.empty()) {
            float* late = &delayed_[static_cast<std::size_t>(frame_ % latency_frames()) * frame_size];
            for (std::size_t channel = 0; channel < frame_size; ++channel)
                std::swap(frame[channel], late[channel]);
        }
        for (std::size_t channel = 0; channel < frame_size; ++channel) frame[channel] *= gain;
        ++frame_;
    }
}

float Limiter::gain_needed(const float* frame) const {
    float peak = 0;
    for (int channel = 0; channel < channels_; ++channel) peak = std::max(peak, std::abs(frame[channel]));
    return peak > ceiling ? ceiling / peak : 1.0F;
}

float Limiter::least_gain_ahead(float needed) {
    const std::size_t size = needs_.size();
    const auto at = [&](std::size_t index) -> Need& { return needs_[(needs_first_ + index) % size]; };
    while (needs_count_ > 0 && at(needs_count_ - 1).gain >= needed) --needs_count_;
    at(needs_count_++) = {frame_, needed};
    while (at(0).frame <= frame_ - look_ahead_) {
        needs_first_ = (needs_first_ + 1) % size;
        --needs_count_;
    }
    return at(0).gain;
}

}  // namespace driftpop
