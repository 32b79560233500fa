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

/// A sweep of `room` in a folder of its own, after a recording that stands still for 120 frames.
command::SweepRequest sweep_of(const std::string& name, const std::string& room, std::string then,
                               command::WaitRange waits) {
    const auto folder = std::filesystem::path(testing::TempDir()) / name;
    std::filesystem::create_directories(folder);
    write(folder / "room_1.toml", room);
    write(folder / "run.keys", "seed 1\n120 -\n");
    return {.room = (folder / "room_1.toml").string(),
            .input = (folder / "run.keys").string(),
            .from = 120,
            .then = std::move(then),
            .waits = waits};
}

/// The frames that `sweep` says what hurt him had been in view.
long in_sight_in(const std::string& told) {
    return std::stol(told.substr(told.find("in_sight=") + 9));
}

TEST(Sweep, FindsTheWaitsThatCostAHeart) {
    command::SweepRequest request = sweep_of("sweep", pool_room, {}, {0, 60, 30});

    request.then = "130 D";  // into the water, whatever the wait
    EXPECT_THROW(command::sweep(request), std::runtime_error);
    request.then = "20 D; 10 A";  // a few steps and back
    EXPECT_NO_THROW(command::sweep(request));
    request.from = 121;
    EXPECT_THROW(command::sweep(request), std::runtime_error) << "past the recording's end";
}

TEST(Sweep, TellsForHowLongWhatHurtHimWasInSight) {
    const command::SweepRequest request = sweep_of("sweep_spikes", R"(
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
)",
                                                   "80 D", {30, 30, 1});

    testing::internal::CaptureStdout();
    EXPECT_THROW(command::sweep(request), std::runtime_error);
    const std::string told = testing::internal::GetCapturedStdout();
    // The spikes stand in view from the start: 120 frames, the wait and his walk to them.
    EXPECT_NE(told.find("in_sight="), std::string::npos) << told;
    EXPECT_GT(in_sight_in(told), 150) << told;
}

TEST(Sweep, CountsWhatChangesFormFromWhenItsFormerSelfCameIntoView) {
    // A spike hangs in view over the way; as he passes under it, it is replaced by a falling one.
    const command::SweepRequest request = sweep_of("sweep_falling_spike", R"(
size = [512, 256]
level = true
[legend]
V = "trap_spine_fall"
[[sketch]]
at = [0, 4]
floor = true
rows = '''
################
.......V
.
.
..S.........o
################
################
'''
)",
                                                   "66 D; 60 -", {0, 0, 1});

    testing::internal::CaptureStdout();
    EXPECT_THROW(command::sweep(request), command::Findings);
    const std::string told = testing::internal::GetCapturedStdout();
    ASSERT_NE(told.find("by=trap_spine_fall1 in_sight="), std::string::npos) << told;
    // In view from the start, as the hanging spike: not from the frame in which it began to fall.
    EXPECT_GT(in_sight_in(told), 120) << told;
}

TEST(Sweep, EndsAFindingAndAnErrorDifferently) {
    command::SweepRequest request = sweep_of("sweep_codes", pool_room, "130 D", {0, 0, 1});
    testing::internal::CaptureStdout();
    EXPECT_THROW(command::sweep(request), command::Findings);
    request.from = 121;
    try {
        command::sweep(request);
        ADD_FAILURE() << "no error past the recording's end";
    } catch (const command::Findings&) {
        ADD_FAILURE() << "an error taken for a finding";
    } catch (const std::runtime_error&) {
    }
    testing::internal::GetCapturedStdout();
}

TEST(Sweep, SeesALakeWiderThanTheViewByItsShore) {
    // An island far from both ends of the magma, and from its middle: no corner of its box is ever in view.
    const command::SweepRequest request = sweep_of("sweep_lake", R"(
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
)",
                                                   "60 D", {30, 30, 1});

    testing::internal::CaptureStdout();
    EXPECT_THROW(command::sweep(request), command::Findings);
    const std::string told = testing::internal::GetCapturedStdout();
    EXPECT_NE(told.find("by=trap_death_still in_sight="), std::string::npos) << told;
    EXPECT_GT(in_sight_in(told), 150) << told;
}

}  // namespace
}  // namespace driftpop
