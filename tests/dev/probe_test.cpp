#include <gtest/gtest.h>

#include <regex>

#include "dev/commands.hpp"
#include "support/sandbox.hpp"

namespace driftpop {
namespace {

/// What the probe says of one room: its summary line, and whether it ended with findings.
struct Told {
    std::string text;
    bool found = false;
};

Told probe(const std::string& room) {
    const std::string path = source_path("tests/rooms/probe/" + room + ".toml");
    testing::internal::CaptureStdout();
    Told told;
    try {
        command::probe({.rooms = {path}, .jobs = 2});
    } catch (const command::Findings&) {
        told.found = true;
    }
    told.text = testing::internal::GetCapturedStdout();
    return told;
}

/// "findings 1:A 2:B 3:C 4:D", by kind.
std::array<int, 4> findings_in(const std::string& text) {
    std::smatch match;
    const std::regex summary("findings 1:(\\d+) 2:(\\d+) 3:(\\d+) 4:(\\d+)");
    if (!std::regex_search(text, match, summary)) return {-1, -1, -1, -1};
    return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
}

// Each kind of finding in a room where it happens, and in the same room mended. No room makes him slide
// any more: a ferry that docked against his feet did, until the ground under his feet held him.
struct Case {
    const char* faulty;  ///< none where nothing in the game brings the kind about
    const char* mended;
    int kind;
};

constexpr Case cases[] = {
    {"blind_drop", "shallow_drop", 1},       // spikes below the view, and in view
    {"mace_at_the_edge", "mace_raised", 2},  // a mace sweeps the revival point, and hangs higher
    {nullptr, "ferry_dock", 3},              // a ferry docks against his feet
    {nullptr, "ferry_short", 3},             // and one turns back short of them
    {"deep_pit", "shallow_pit", 4},          // a pit that he cannot leave, and one that he can
};

TEST(Probe, FindsEachKindWhereItHappensAndNothingWhereTheRoomIsMended) {
    for (const Case& each : cases) {
        if (each.faulty) {
            const Told faulty = probe(each.faulty);
            std::array<int, 4> expected{};
            expected[each.kind - 1] = findings_in(faulty.text)[each.kind - 1];
            EXPECT_GT(expected[each.kind - 1], 0) << faulty.text;
            EXPECT_EQ(findings_in(faulty.text), expected) << faulty.text;
            EXPECT_TRUE(faulty.found) << each.faulty;
        }

        const Told mended = probe(each.mended);
        EXPECT_EQ(findings_in(mended.text), (std::array<int, 4>{})) << mended.text;
        EXPECT_FALSE(mended.found) << each.mended;
    }
}

TEST(Probe, NamesTheCulpritAndHowLongItWasInView) {
    const Told told = probe("blind_drop");
    // The spikes at the shaft's foot come into view as he falls, well under half a second before.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(told.text, match, std::regex("by trap_spine in view (\\d+) frames")))
        << told.text;
    EXPECT_LT(std::stoi(match[1]), 30) << told.text;
    EXPECT_GT(std::stoi(match[1]), 0) << told.text;
}

TEST(Probe, GivesKeysThatSweepPlaysBackToTheSameLoss) {
    const Told told = probe("blind_drop");
    std::smatch match;
    ASSERT_TRUE(
        std::regex_search(told.text, match, std::regex("--from (\\d+) --waits 0 --then \"([^\"]+)\"")))
        << told.text;
    command::SweepRequest sweep{.room = source_path("tests/rooms/probe/blind_drop.toml"),
                                .input = source_path("tests/rooms/probe/blind_drop.keys"),
                                .from = std::stol(match[1]),
                                .then = match[2],
                                .waits = {0, 0, 1}};
    testing::internal::CaptureStdout();
    EXPECT_THROW(command::sweep(sweep), command::Findings);
    const std::string swept = testing::internal::GetCapturedStdout();
    EXPECT_NE(swept.find("by=trap_spine"), std::string::npos) << swept;
}

}  // namespace
}  // namespace driftpop
