/*
 * Checks the text form of recordings: parsing it, playing it frame by frame, writing it back, and
 * the messages for bad input. Playback hands out one frame at a time and `append` joins equal
 * neighbours again, so the round trip yields a normal form rather than the original text.
 */
#include "dev/recording.hpp"

#include <gtest/gtest.h>

namespace driftpop {
namespace {

TEST(Recording, IsReadPlayedAndWrittenAgain) {
    // Blank lines and comments carry no frames: 2 + 1 + 1 + 1 + 2 = 7.
    const Recording recording =
        parse_recording("seed 7\n\n2 -   # wait\n1 KD\n1 DK\n1 7<\n2 A @552,288.5\n", "run.keys");
    EXPECT_EQ(recording.frames(), 7);

    // The seed is copied by hand because playback yields frames alone.
    Recording copy{.seed = recording.seed};
    Playback playback(recording);
    while (!playback.finished()) copy.append(playback.next());
    // KD and DK are the same keys, so two lines of one frame become "2 DK".
    EXPECT_EQ(to_text(copy), "seed 7\n2 -\n2 DK\n1 7<\n2 A @552,288.5\n");
    EXPECT_TRUE(playback.next().keys.none());
}

TEST(Recording, NamesTheFileAndLineOfAMistake) {
    for (const char* line :
         {"x D", "0 D", "-3 D", "99999999999 D", "5", "5 d", "5 @3", "5 @3,nan", "seed 2"}) {
        try {
            parse_recording(std::string("seed 1\n1 -\n") + line, "run.keys");
            ADD_FAILURE() << line << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("run.keys:3: ")) << error.what();
        }
    }
}

TEST(Recording, ReadsItsNumbersInDecimalAndRefusesWhatDoesNotFit) {
    // Read as octal, 050 would be 40 and 010 would be 8, and 09 would be no number at all.
    const Recording recording = parse_recording("seed 050\n010 -\n09 D", "run.keys");
    EXPECT_EQ(recording.seed, 50);
    EXPECT_EQ(recording.frames(), 19);
    // The first seed is 2^64, one more than fits. A minus sign must be refused, not wrapped round
    // to a huge seed.
    const std::pair<const char*, const char*> mistakes[] = {
        {"18446744073709551616", "does not fit: it has to lie between 0 and 18446744073709551615"},
        {"-1", "does not fit"},
        {"0x10", "is not a seed"},
        {"-", "is not a seed"},
    };
    for (const auto& [seed, message] : mistakes) {
        try {
            parse_recording(std::string("seed ") + seed, "run.keys");
            ADD_FAILURE() << seed << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string_view(error.what()).find(message), std::string_view::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace driftpop
