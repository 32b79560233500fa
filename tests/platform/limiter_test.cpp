/*
 * Plays made-up mixes through a Limiter and works out from input and output what it did to them.
 * The limiter answers late by latency_frames(), so the tests shift one side by that delay before
 * they compare. Left and right samples alternate: a frame's left one is at frame * 2 and its right
 * one just after.
 */
#include "platform/limiter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace driftpop {
namespace {

constexpr int rate = 44100;
constexpr int stereo = 2;

/// Runs `samples` through a new limiter in blocks of uneven sizes, as an audio device asks for them.
std::vector<float> limited(std::vector<float> samples, int channels) {
    Limiter limiter(channels, rate);
    const std::size_t blocks[] = {1, 1024, 7, 333, 4096};
    std::size_t done = 0;
    for (int block = 0; done < samples.size(); ++block) {
        // Counted in frames and not samples, so that a block cannot split a left sample from its
        // right one. The last block shrinks to what is left.
        const std::size_t frames =
            std::min(blocks[block % std::size(blocks)], (samples.size() - done) / channels);
        limiter.process(std::span(samples).subspan(done, frames * channels));
        done += frames * channels;
    }
    return samples;
}

int latency() {
    return Limiter(stereo, rate).latency_frames();
}

TEST(Limiter, PassesAMixUnderTheCeilingUnchangedButLate) {
    std::vector<float> mix;
    for (int frame = 0; frame < rate / 4; ++frame) {
        mix.push_back(0.85F * std::sin(2 * std::numbers::pi_v<float> * 440 * frame / rate));
        mix.push_back(-0.5F);
    }
    const std::vector<float> out = limited(mix, stereo);

    const auto late = static_cast<std::size_t>(latency() * stereo);
    ASSERT_GT(late, 0U);
    // Silence fills the delay. After it the samples must be equal to the bit, so even a gain of
    // 0.9999 would fail.
    EXPECT_TRUE(
        std::all_of(out.begin(), out.begin() + static_cast<long>(late), [](float s) { return s == 0; }));
    EXPECT_TRUE(
        std::equal(mix.begin(), mix.end() - static_cast<long>(late), out.begin() + static_cast<long>(late)));
}

// A steady left channel that for 20 ms sums to four times its level, and a quiet right one, so that
// what each sample was multiplied by can be read off.
TEST(Limiter, TurnsALoudMomentDownSmoothlyToTheCeilingAndComesBack) {
    constexpr float level = 0.5F;
    constexpr float loud = 2.0F;
    constexpr float right = 0.25F;
    constexpr int loud_from = rate / 2;
    constexpr int loud_frames = rate / 50;
    std::vector<float> mix;
    for (int frame = 0; frame < rate * 2; ++frame) {
        mix.push_back(frame >= loud_from && frame < loud_from + loud_frames ? loud : level);
        mix.push_back(right);
    }
    const std::vector<float> out = limited(mix, stereo);

    const int delay = latency();
    double previous_gain = 1;
    double least_gain = 1;
    for (int frame = delay; frame < rate * 2; ++frame) {
        const std::size_t at = static_cast<std::size_t>(frame) * stereo;
        // The sample that comes out now went in `delay` frames ago, hence the loop's start at
        // `delay`.
        const float in = mix[at - delay * stereo];
        ASSERT_LE(std::abs(out[at]), Limiter::ceiling) << "frame " << frame;
        const double gain = out[at] / in;
        ASSERT_NEAR(out[at + 1] / right, gain, 1e-6) << "both sides alike, frame " << frame;
        // A fall from 1 to 0 spread evenly over the delay takes 1 / delay a frame; a steeper step
        // would be heard.
        ASSERT_LE(std::abs(gain - previous_gain), 1.0 / delay) << "a click at frame " << frame;
        previous_gain = gain;
        least_gain = std::min(least_gain, gain);
        // The loud input of frame loud_from comes out `delay` frames later. The cut may begin as
        // soon as it has gone in, and no sooner.
        if (frame < loud_from) {
            ASSERT_EQ(gain, 1) << "cut too early, frame " << frame;
        }
    }
    EXPECT_NEAR(least_gain, Limiter::ceiling / loud, 1e-4) << "no deeper cut than needed";
    // After five release times an exponential recovery has closed all but e^-5 of its gap, about
    // 0.7 %, which is inside the 1 % allowed. The index counts input frames, so the delay is added
    // below.
    const int back_at = loud_from + loud_frames + static_cast<int>(5 * Limiter::release_seconds * rate);
    EXPECT_GT(out[static_cast<std::size_t>(back_at + delay) * stereo] / level, 0.99) << "back to full gain";
}

}  // namespace
}  // namespace driftpop
