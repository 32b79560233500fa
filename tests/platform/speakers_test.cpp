#include "platform/speakers.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "baked/sounds.hpp"
#include "platform/assets.hpp"

namespace driftpop {
namespace {

using Commands = std::vector<mixer::Command>;

class SpeakersTest : public testing::Test {
protected:
    static void use_driver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }

    Assets assets;
    Log log;
};

TEST_F(SpeakersTest, TheLargerPriorityWinsWhenVoicesRunOut) {
    use_driver("dummy");
    Speakers speakers(assets.folder(), log);
    std::vector<const Sound*> longest(all_sounds().begin(), all_sounds().end());
    std::ranges::sort(longest, std::greater{}, &Sound::frames);
    const Sound &crowd = *longest[0], &lesser = *longest[1], &greater = *longest[2];

    Commands commands(Speakers::voice_count, mixer::PlayEffect{&crowd, 10});
    commands.emplace_back(mixer::PlayEffect{&greater, 50});
    commands.emplace_back(mixer::PlayEffect{&lesser, 5});
    speakers.frame(commands);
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
    for (int frame = 1; frame < 30; ++frame) speakers.frame({});
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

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

}  // namespace
}  // namespace driftpop
