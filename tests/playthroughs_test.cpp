#include <gtest/gtest.h>

#include "core/room_numbers.hpp"
#include "dev/pilot/judge.hpp"

namespace driftpop {
namespace {

class Playthrough : public testing::TestWithParam<int> {};

TEST_P(Playthrough, TakesEverythingWithoutLosingAHeart) {
    const Assets assets;
    const std::string name = room_name(room_number::of_level(GetParam()));
    const Recording recording = read_recording(DRIFTPOP_PLAYTHROUGHS "/" + name + ".keys");
    for (const std::string& fault : pilot::judge(assets, assets.rooms()(name), recording).faults)
        ADD_FAILURE() << fault << "; `driftpop-dev pilot " << name << "` records it anew";
}

INSTANTIATE_TEST_SUITE_P(Levels, Playthrough, testing::Range(1, level_count + 1),
                         [](const auto& level) { return room_name(room_number::of_level(level.param)); });

}  // namespace
}  // namespace driftpop
