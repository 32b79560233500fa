#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dev/commands.hpp"

namespace driftpop {
namespace {

/// A floor that ends in water, 3 cells to the right of the start.
constexpr const char* pool_room = R"(
size = [512, 256]
level = true
[[sketch]]
at = [0, 10]
floor = true
rows = '''
..S..o
########~~~~~~~~
################
'''
)";

void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(Sweep, FindsTheWaitsThatCostAHeart) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "sweep";
    std::filesystem::create_directories(folder);
    write(folder / "room_1.toml", pool_room);
    write(folder / "run.keys", "seed 1\n120 -\n");
    command::SweepRequest request{.room = (folder / "room_1.toml").string(),
                                  .input = (folder / "run.keys").string(),
                                  .from = 120,
                                  .waits = {0, 60, 30}};

    request.then = "130 D";  // into the water, whatever the wait
    EXPECT_THROW(command::sweep(request), std::runtime_error);
    request.then = "20 D; 10 A";  // a few steps and back
    EXPECT_NO_THROW(command::sweep(request));
    request.from = 121;
    EXPECT_THROW(command::sweep(request), std::runtime_error) << "past the recording's end";
}

TEST(Sweep, TellsForHowLongWhatHurtHimWasInSight) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "sweep_spikes";
    std::filesystem::create_directories(folder);
    write(folder / "room_1.toml", R"(
size = [512, 256]
level = true
[[sketch]]
at = [0, 10]
floor = true
rows = '''
..S.....^..o
################
################
'''
)");
    write(folder / "run.keys", "seed 1\n120 -\n");
    const command::SweepRequest request{.room = (folder / "room_1.toml").string(),
                                        .input = (folder / "run.keys").string(),
                                        .from = 120,
                                        .then = "80 D",
                                        .waits = {30, 30, 1}};

    testing::internal::CaptureStdout();
    EXPECT_THROW(command::sweep(request), std::runtime_error);
    const std::string told = testing::internal::GetCapturedStdout();
    // The spikes stand in view from the start: 120 frames, the wait and his walk to them.
    EXPECT_NE(told.find("in_sight="), std::string::npos) << told;
    const long in_sight = std::stol(told.substr(told.find("in_sight=") + 9));
    EXPECT_GT(in_sight, 150) << told;
}

TEST(Sweep, SeesALakeWiderThanTheViewByItsShore) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "sweep_lake";
    std::filesystem::create_directories(folder);
    // An island far from both ends of the magma, and from its middle: no corner of its box is ever in view.
    write(folder / "room_1.toml", R"(
size = [2048, 256]
level = true
[[sketch]]
at = [30, 10]
rows = '''
.S..
####
'''
[[place]]
kind = "trap_death_still"
rect = [0, 12, 128, 4]
)");
    write(folder / "run.keys", "seed 1\n120 -\n");
    const command::SweepRequest request{.room = (folder / "room_1.toml").string(),
                                        .input = (folder / "run.keys").string(),
                                        .from = 120,
                                        .then = "60 D",
                                        .waits = {30, 30, 1}};

    testing::internal::CaptureStdout();
    EXPECT_THROW(command::sweep(request), std::runtime_error);
    const std::string told = testing::internal::GetCapturedStdout();
    EXPECT_NE(told.find("by=trap_death_still in_sight="), std::string::npos) << told;
    const long in_sight = std::stol(told.substr(told.find("in_sight=") + 9));
    EXPECT_GT(in_sight, 150) << told;
}

}  // namespace
}  // namespace driftpop
