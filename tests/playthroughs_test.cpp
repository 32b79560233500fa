#include <gtest/gtest.h>

#include "core/room_numbers.hpp"
#include "dev/pilot/judge.hpp"

namespace driftpop {
namespace {

class Playthrough : public testing::TestWithParam<int> {};

// An ordinary level's direct way, which is what the pilot finds, never keeps him on one spot for so
// long: a wait that long is a fault of the level or of the pilot.
constexpr long longest_stay = 15 * frames_per_second;
// Its star, chests and coins along the way included, an ordinary level's playthrough takes no longer.
constexpr long longest_run = 150 * frames_per_second;

TEST_P(Playthrough, TakesEverythingWithoutLosingAHeart) {
    const Assets assets;
    const std::string name = room_name(room_number::of_level(GetParam()));
    const Recording recording = read_recording(DRIFTPOP_PLAYTHROUGHS "/" + name + ".keys");
    const pilot::Verdict verdict = pilot::judge(assets, assets.rooms()(name), recording);
    for (const std::string& fault : verdict.faults)
        ADD_FAILURE() << fault << "; `driftpop-dev pilot " << name << "` records it anew";

    if (GetParam() % levels_per_world == 0) return;  // a fight takes what it takes
    EXPECT_LT(verdict.longest_stay, longest_stay) << "frames near one spot";
    EXPECT_LE(recording.frames(), longest_run) << "frames in all";
}

INSTANTIATE_TEST_SUITE_P(Levels, Playthrough, testing::Range(1, level_count + 1),
                         [](const auto& level) { return room_name(room_number::of_level(level.param)); });

}  // namespace
}  // namespace driftpop
