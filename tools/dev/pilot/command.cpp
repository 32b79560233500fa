/*
 * Flies a room by its route, judges the flight and files the recording as the level's playthrough
 * if no fault is found. A scratch file carries the legs from one run to the next, where fly() gets
 * them as earlier ones. Within a room, problems travel as exceptions. When all levels are asked
 * for, each runs in a forked child, whose exit status tells the parent how it went.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/room_numbers.hpp"
#include "dev/commands.hpp"
#include "dev/pilot/judge.hpp"
#include "dev/pilot/pilot.hpp"
#include "platform/disk_files.hpp"

namespace driftpop::command {
namespace {

namespace fs = std::filesystem;
using namespace driftpop::pilot;

// The legs of the last flight are kept as recordings, each under a line with its entry.
constexpr std::string_view leg_mark = "# leg ";

// A file that cannot be opened gives an empty string, so a room without a legs file simply has no
// earlier legs.
std::string text_of(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::vector<FlownLeg> read_legs(const fs::path& file) {
    const std::string text = text_of(file);
    std::vector<FlownLeg> legs;
    // Each turn takes the rest of the mark's line as the entry and everything up to the next mark
    // as its recording. After the last mark `at` is npos, so the length at - keys is huge and
    // substr() stops at the end of the text.
    for (std::size_t at = text.find(leg_mark); at != text.npos;) {
        const std::size_t start = at + leg_mark.size();
        const std::size_t keys = std::min(text.find('\n', start), text.size());
        at = text.find(leg_mark, keys);
        legs.push_back({text.substr(start, keys - start),
                        to_beats(parse_recording(text.substr(keys, at - keys), file))});
    }
    return legs;
}

void write_legs(const std::vector<FlownLeg>& legs, const fs::path& file) {
    std::string text;
    for (const FlownLeg& leg : legs) {
        text.append(leg_mark).append(leg.text).append("\n").append(to_text(to_recording(leg.keys)));
    }
    replace_file(file, text);
}

/// Throws unless it has written a true playthrough.
void pilot_room(const Assets& assets, const std::string& argument, const PilotRequest& request) {
    const auto room = load_room_argument(assets, argument);
    const fs::path room_file =
        fs::is_regular_file(argument) ? fs::path(argument) : assets.room_file(room->name);
    const fs::path scratch = DRIFTPOP_PILOT_SCRATCH;
    fs::create_directories(scratch);
    const fs::path legs_file = scratch / (room->name + ".legs");

    FlightOptions options{.effort = request.effort};
    if (!request.fresh) options.earlier = read_legs(legs_file);
    if (request.verbose) {
        options.report = [](const std::string& line) { fmt::print("{}\n", line), std::fflush(stdout); };
    }
    const Flight flight = fly(assets, *room, parse_route(text_of(room_file), room_file), options);
    std::vector<FlownLeg> legs = flight.legs;
    // After a success nothing is carried over, so legs that this flight did not use disappear from
    // the file.
    for (const FlownLeg& earlier : options.earlier) {
        // Those beyond a failure may work again once it is mended.
        if (flight.failure && std::ranges::count(flight.legs, earlier.text, &FlownLeg::text) == 0) {
            legs.push_back(earlier);
        }
    }
    // Written before a failure is thrown, as is the recording below, so that the next run can use
    // these legs and the failed flight can be watched.
    write_legs(legs, legs_file);

    std::string output = scratch / (room->name + ".keys");
    write_recording(flight.recording, output);
    const std::string advice =
        fmt::format("  see it: driftpop-dev run {} --input {} --shot FILE.png", argument, output);
    if (flight.failure) {
        throw std::runtime_error(fmt::format("{}: {}\n{}", room->name, *flight.failure, advice));
    }

    const Verdict verdict = judge(assets, room, flight.recording);
    const std::string summary = fmt::format(
        "{}: {:.1f} seconds, the longest in one place {:.1f}, {} of {} coins (found in {:.1f} s)", room->name,
        1.0 * verdict.frames / frames_per_second, 1.0 * verdict.longest_stay / frames_per_second,
        verdict.coins_taken, verdict.coins_in_room, 1.0 * std::clock() / CLOCKS_PER_SEC);
    if (!verdict.faults.empty()) {
        throw std::runtime_error(
            fmt::format("{}, but\n  {}\n{}", summary, fmt::join(verdict.faults, "\n  "), advice));
    }
    // A flight with faults has thrown by now and leaves an existing playthrough as it was. A room
    // that is no level keeps just its recording in the scratch directory.
    if (level_of_room(room->name) > 0) {
        fs::create_directories(DRIFTPOP_PLAYTHROUGHS);
        output = fs::path(DRIFTPOP_PLAYTHROUGHS) / (room->name + ".keys");
        write_recording(flight.recording, output);
    }
    fmt::print("{}: {}\n", summary, output);
}

// Has to end the process: a return would carry the child on into the parent's loop, where it would
// fork levels of its own.
[[noreturn]] void pilot_in_child(const Assets& assets, const std::string& room, const PilotRequest& request) {
    try {
        pilot_room(assets, room, request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

/// A process a level, since each can rewind only one game.
void pilot_all_levels(const Assets& assets, const PilotRequest& request) {
    unsigned running = 0;
    int failures = 0;
    const auto await_one = [&] {
        int status = 0;
        // Any status but 0 counts, which covers both a failing exit and death by a signal.
        if (wait(&status) < 0 || status != 0) ++failures;
        --running;
    };
    for (int level = 1; level <= level_count; ++level) {
        // hardware_concurrency() may return 0. Without the floor of 1, the test 0 >= 0 would then
        // wait for a child before there is one.
        if (running >= std::max(std::thread::hardware_concurrency(), 1U)) await_one();
        const pid_t child = fork();
        if (child == 0) pilot_in_child(assets, room_name(room_number::of_level(level)), request);
        // A level whose fork fails counts as a failure and is not waited for.
        child > 0 ? void(++running) : void(++failures);
    }
    while (running > 0) await_one();
    // Thrown after the last child has ended, so one failing level does not keep the others from
    // being flown.
    if (failures > 0) throw std::runtime_error(fmt::format("{} levels have no new playthrough", failures));
}

}  // namespace

void pilot(const PilotRequest& request) {
    const Assets assets;
    request.room.empty() ? pilot_all_levels(assets, request) : pilot_room(assets, request.room, request);
}

}  // namespace driftpop::command
