/*
 * Sends lists of mixer commands to Speakers, one list a frame, and asks SDL_mixer or the Speakers
 * what is sounding. The dummy driver serves for voices and fades, and a name that fits no driver
 * for the silent case. The disk driver writes the mix of a replayed game to a file, which is then
 * searched for clipped samples.
 */
#include "platform/speakers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "baked/sounds.hpp"
#include "dev/session.hpp"
#include "platform/assets.hpp"
#include "support/sandbox.hpp"
#include "support/temporary_folder.hpp"

namespace driftpop {
namespace {

using Commands = std::vector<mixer::Command>;

class SpeakersTest : public testing::Test {
protected:
    // Call it before building a Speakers, so that the device is opened with this driver. The
    // override priority beats a driver named in the environment.
    static void use_driver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }

    Assets assets;
    Log log;
};

TEST_F(SpeakersTest, AFrameStartsAnEffectOnceAndTheLargerPriorityWinsWhenVoicesRunOut) {
    use_driver("dummy");
    Speakers speakers(assets.folder(), log);
    std::vector<const Sound*> longest(all_sounds().begin(), all_sounds().end());
    // Longest first, so that the sounds do not run out while the test still counts their voices.
    std::ranges::sort(longest, std::greater{}, &Sound::frames);
    const Sound &crowd = *longest[0], &lesser = *longest[1], &greater = *longest[2];

    // The round brackets make three copies of one command, and three equal starts in a frame must
    // take a single voice.
    speakers.frame(Commands(3, mixer::PlayEffect{&crowd, 10}));
    EXPECT_EQ(Mix_Playing(-1), 1) << "voices";
    // One voice is taken already, so the count starts at 1. Equal starts in one frame would merge,
    // so each gets a frame of its own.
    for (int voice = 1; voice < Speakers::voice_count; ++voice)
        speakers.frame(Commands{mixer::PlayEffect{&crowd, 10}});
    // The voices are now full of priority 10: 50 has to take one over, while 5 gets none.
    speakers.frame(Commands{mixer::PlayEffect{&greater, 50}, mixer::PlayEffect{&lesser, 5}});
    EXPECT_FALSE(speakers.playing(lesser));

    speakers.frame(Commands{mixer::StopEffect{&crowd}});
    EXPECT_FALSE(speakers.playing(crowd));
    EXPECT_TRUE(speakers.playing(greater));
}

TEST_F(SpeakersTest, MusicFadesAndANewSongStartsAtFullGain) {
    use_driver("dummy");
    Speakers speakers(assets.folder(), log);
    const mixer::PlayMusic song{assets.songs().at(0)};
    speakers.frame(Commands{song, mixer::SetMusicGain{0, 1000}});
    // The frame that carried the command counts too: 1 + 29 frames are half of the 1000 ms at
    // sixty frames a second, hence half the volume below.
    for (int frame = 1; frame < 30; ++frame) speakers.frame({});
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    // The same song again, in the middle of its fade: the new start has to drop the fade as well
    // as the lowered volume.
    speakers.frame(Commands{song});
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    speakers.frame(Commands{mixer::StopMusic{}});
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SpeakersTest, AreSilentWithoutADevice) {
    use_driver("none-such");
    Speakers speakers(assets.folder(), log);
    speakers.frame(Commands{mixer::PlayEffect{all_sounds()[0], 1}, mixer::PlayMusic{"any.ogg"}});
    EXPECT_FALSE(speakers.playing(*all_sounds()[0]));
}

/// What the mixer sent to SDL's disk driver, as its floating-point samples.
std::vector<float> read_samples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples(std::filesystem::file_size(file) / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

// The loudest moment of the game: level 10's boss falls, and its last blast comes over the blasts of its
// death and the song that returns at full gain. It plays at playing speed, since the disk driver writes in
// real time.
TEST_F(SpeakersTest, NoSampleClipsWhenTheBossFalls) {
    // The game runs up to here without sound and as fast as it can; the 130 frames after it last a
    // little over two seconds.
    constexpr long sound_from = 5830;  // the last blast is at 5867
    constexpr long sound_to = 5960;
    use_driver("disk");
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "mix.raw";
    // Has to be set before the Speakers below open the device, or the mix goes to another file.
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const Recording recording = read_recording(source_path("tests/playthroughs/room_10.keys"));
    Session session(assets, {.room = load_room_argument(assets, "room_10"), .seed = recording.seed});
    Playback playback(recording);
    while (session.frames() < sound_from) session.frame(playback.next());
    {
        // The inner block ends the Speakers before the file is read.
        Speakers speakers(assets.folder(), log);
        auto due = std::chrono::steady_clock::now();
        while (session.frames() < sound_to) {
            session.frame(playback.next());
            speakers.frame(session.game().mixer_commands());
            // The deadline moves on from the last deadline and not from the present, so late
            // wake-ups do not add up.
            std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / frames_per_second));
        }
    }
    unsetenv("SDL_DISKAUDIOFILE");

    const std::vector<float> samples = read_samples(file);
    // Two channels of 44100 samples make one second.
    ASSERT_GT(samples.size(), 2U * 44100) << "under a second was mixed";
    // With a projection, max compares the absolute values but returns the sample itself, sign
    // included, hence the abs below.
    const float peak = std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
    EXPECT_GT(std::abs(peak), 0.3F) << "the blast was not heard";
    EXPECT_EQ(std::ranges::count_if(samples, [](float sample) { return std::abs(sample) >= 1; }), 0)
        << "clipped; the peak is " << 20 * std::log10(std::abs(peak)) << " dB";
}

}  // namespace
}  // namespace driftpop
