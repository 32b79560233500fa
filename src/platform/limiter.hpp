#pragma once

#include <span>
#include <vector>

namespace driftpop {

/// Keeps the sum of all voices under full scale. Where the mix would pass `ceiling`, it turns the whole of
/// it down just long enough, gliding into the cut before the loud sample arrives and easing back after it;
/// everything quieter passes unchanged, only later by `latency_frames`.
///
/// Effects that come together (a boss's last blast over the returning song and the blasts before it) sum
/// to far more than any one of them, and a cut at full scale turns that into a harsh crackle.
class Limiter {
public:
    static constexpr float ceiling = 0.891F;  // -1 dB, out of the reach of rounding and resampling
    static constexpr double look_ahead_seconds = 0.003;
    static constexpr double release_seconds = 0.08;  // time constant of the way back to full gain

    /// For interleaved samples with `channels` a frame.
    Limiter(int channels, int sample_rate);

    /// Limits the samples in place. What the look-ahead holds back comes out at the start of the next call.
    void process(std::span<float> samples);

    int latency_frames() const { return look_ahead_ - 1; }

private:
    /// The gain that brings the frame starting at `frame` to the ceiling, 1 if it is under it.
    float gain_needed(const float* frame) const;
    /// The least gain needed over the last `look_ahead_` frames, `needed` being the newest.
    float least_gain_ahead(float needed);

    int channels_;
    int look_ahead_;
    double release_step_;

    long frame_ = 0;  ///< frames seen so far
    struct Need {
        long frame;
        float gain;
    };
    std::vector<Need> needs_;  ///< a ring of falling minima, oldest first
    std::size_t needs_first_ = 0;
    std::size_t needs_count_ = 0;

    double held_gain_ = 1;
    std::vector<double> held_;  ///< a ring of the last `look_ahead_` held gains, averaged for a smooth ramp
    double held_sum_;

    std::vector<float> delayed_;  ///< a ring of the last `latency_frames()` frames, not yet sent on
};

}  // namespace driftpop
