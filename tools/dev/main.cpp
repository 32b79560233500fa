/*
 * Builds the command line, runs the one command it names and turns the outcome into an exit
 * status. Registering a command creates its request, ties the options to the request's fields and
 * leaves a callback that passes the filled request on. Parsing fills the fields and then runs that
 * callback, so a command works inside the call to parse and its exceptions pass through there. All
 * of them end in main, which keeps findings apart from failures.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <array>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "dev/commands.hpp"
#include "dev/numbers.hpp"
#include "platform/options.hpp"

namespace driftpop::command {
namespace {

/// Adds a command, and gives the request that its options have to fill.
template <class Request>
std::pair<CLI::App&, Request&> add(CLI::App& tool, const char* name, void (*command)(const Request&),
                                   const char* description) {
    // Options write into the request long after this function has returned. The callback holds a
    // copy of the shared pointer, which keeps the request alive as long as the command is
    // registered.
    const auto request = std::make_shared<Request>();
    CLI::App* app = tool.add_subcommand(name, description)->callback([=] { command(*request); });
    return {*app, *request};
}

void add_room(CLI::App& app, std::string& room) {
    app.add_option("ROOM", room, "A room's name, or the path of a room file")->required();
}

void add_phone(CLI::App& app, std::optional<Vec2>& phone) {
    // Captures the field that the reference stands for, not the parameter, so it stays valid
    // during parsing.
    const auto set = [&phone](const std::string& text) { phone = parse_display(text); };
    app.add_option_function<std::string>("--phone", set, "Run as on a phone with this display")
        ->type_name("WxH");
}

// Both ends are allowed: at_least(1) refuses 0 and 1000000001. The empty description keeps the
// huge upper bound out of the help.
CLI::Validator at_least(long least) {
    return CLI::Range(least, 1'000'000'000L).description("");
}

/// Left to itself, CLI11 reads "050" as octal, refuses "09" and lets a number that does not fit wrap.
template <class Integer>
CLI::Validator decimal() {
    return {[](std::string& text) {
                try {
                    // Rewrites the argument itself, which is why this is attached with transform
                    // and not check. to_string writes no leading zeros, so the later conversion
                    // cannot take the number for octal.
                    text = std::to_string(parse_number<Integer>(text, "a whole number"));
                    // An empty string tells CLI11 that the value is good; any other is the error
                    // to show.
                    return std::string();
                } catch (const std::invalid_argument& error) {
                    return std::string(error.what());
                }
            },
            ""};
}

void add_run(CLI::App& tool) {
    auto [app, request] = add(tool, "run", run, "Run a room, by default without a window");
    add_room(app, request.room);
    app.add_option("--input", request.input, "A recording to play")->type_name("FILE");
    app.add_option("--frames", request.frames, "Stop after so many, not at the input's end")
        ->transform(decimal<long>())
        ->check(at_least(0));
    app.add_option("--seed", request.seed, "In place of the recording's")
        ->transform(decimal<std::uint64_t>());
    app.add_option("--data-dir", request.data_dir, "In place of a temporary save")->type_name("DIR");
    // An option that fills a vector would otherwise take the arguments after it too, such as the
    // room's name. So each kind needs a --trace of its own.
    app.add_option("--trace", request.traced, "Print where the instances of this kind are, every frame")
        ->type_name("KIND")
        ->allow_extra_args(false);
    auto* shot = app.add_option("--shot", request.shot, "Save the last frame")->type_name("FILE.png");
    // Zero is refused here, so a shot_every of 0 in the request means that the option was not
    // given.
    auto* every =
        app.add_option("--shot-every", request.shot_every, "Save every Nth frame instead, side by side")
            ->transform(decimal<int>())
            ->check(at_least(1))
            ->needs(shot);
    // Needs --shot-every, which in turn needs --shot, so the three can only be used together from
    // the top down.
    app.add_option("--shot-from", request.shot_from, "The first of those frames")
        ->transform(decimal<long>())
        ->check(at_least(1))
        ->needs(every);
    app.add_flag("--window", request.window, "At playing speed, in a window; without --input you play");
    add_phone(app, request.phone);
}

void add_check_rooms(CLI::App& tool) {
    auto [app, request] = add(tool, "check-rooms", check_rooms, "Hold the rooms to the rules of room data");
    // The list stays empty when no room is named, and that is what asks for the check of the whole
    // game.
    app.add_option("ROOM", request.rooms, "Only these; without any, all and the game as a whole");
}

void add_picture(CLI::App& tool) {
    auto [app, request] = add(tool, "picture", picture, "Draw a whole room, its covers half transparent");
    add_room(app, request.room);
    app.add_option("FILE", request.file, "The PNG file to write")->required();
    using Numbers = std::array<int, 4>;
    // The product with 1.0 makes a double of each int, since braces do not accept an int variable
    // where a double is wanted. The capture names a field of the shared request, because the local
    // names are gone by the time of parsing.
    const auto set_crop = [&crop = request.crop](const Numbers& n) {
        crop = Rect{1.0 * n[0], 1.0 * n[1], 1.0 * n[2], 1.0 * n[3]};
    };
    // Takes exactly four numbers in one argument, as in 0,0,320,180.
    app.add_option_function<Numbers>("--crop", set_crop, "Only this area, in units")
        ->delimiter(',')
        ->transform(decimal<int>())
        ->type_name("X,Y,W,H");
    app.add_option("--scale", request.scale, "Pixels a unit")
        ->transform(decimal<int>())
        ->check(CLI::Range(1, 8));
    app.add_flag("--marks", request.marks, "Add a ruler, the paths and the outlines of what is invisible");
}

void add_sheet(CLI::App& tool) {
    auto [app, request] =
        add(tool, "sheet", sheet, "Draw the pictures with all their frames, names and boxes");
    app.add_option("FILE", request.file, "The PNG file to write")->required();
    app.add_option("PATTERN", request.pattern, "A regular expression to search for in the names");
    app.add_option("--scale", request.scale, "Pixels a unit")
        ->transform(decimal<int>())
        ->check(CLI::Range(1, 32));
}

void add_monkey(CLI::App& tool) {
    auto [app, request] = add(tool, "monkey", monkey, "Play at random, and fail on a broken invariant");
    add_room(app, request.room);
    // The help shows the default straight from the request, so the value is kept in one place
    // only.
    app.add_option("--frames", request.frames, "How long")
        ->transform(decimal<long>())
        ->check(at_least(0))
        ->capture_default_str();
    app.add_option("--seed", request.seed, "The same seed gives the same run")
        ->transform(decimal<std::uint64_t>())
        ->capture_default_str();
    add_phone(app, request.phone);
}

void add_pilot(CLI::App& tool) {
    auto [app, request] = add(tool, "pilot", pilot, "Find and write a room's playthrough, along its route");
    // Not added with add_room, which would make the room required; an empty name stands for every
    // level.
    app.add_option("ROOM", request.room, "A room's name, or the path of a room file; none means every level");
    app.add_option("--effort", request.effort, "Search so many times as long before giving a leg up")
        ->check(CLI::Range(0.1, 100.0));
    app.add_flag("--fresh", request.fresh, "Search anew, also where the last run's keys still work");
    app.add_flag("-v,--verbose", request.verbose, "Tell where and when each leg ends");
}

/// Reads "A..B/STEP", or "A..B" by 20, or one wait "A".
WaitRange parse_waits(const std::string& text) {
    WaitRange waits;
    // Text that is no number and a negative number both end at the throw below, with the same
    // message.
    const auto number = [&](std::string_view part) {
        try {
            const int value = parse_number<int>(part, "a number of frames");
            if (value >= 0) return value;
        } catch (const std::invalid_argument&) {
        }
        throw CLI::ValidationError("--waits", "'" + text + "' is not A..B/STEP in frames");
    };
    const std::string_view all = text;
    const std::size_t dots = all.find("..");
    const std::size_t slash = all.find('/');
    if (dots == all.npos) {
        // A single wait makes a range of one; the step keeps its default and has no effect.
        waits.first = waits.last = number(all);
        return waits;
    }
    waits.first = number(all.substr(0, dots));
    // In "40..100/15" the dots are at 2 and the slash at 7, so the last wait is the 3 characters
    // from 4 on, "100". With the step of 15 that gives 40, 55, 70, 85 and 100.
    waits.last = number(all.substr(dots + 2, slash == all.npos ? all.npos : slash - dots - 2));
    if (slash != all.npos) waits.step = number(all.substr(slash + 1));
    // number() lets 0 through, but a step of 0 would never get from A to B. Equal ends are fine.
    if (waits.step < 1 || waits.last < waits.first) {
        throw CLI::ValidationError("--waits", "'" + text + "' needs A <= B and a STEP of 1 or more");
    }
    return waits;
}

void add_sweep(CLI::App& tool) {
    auto [app, request] =
        add(tool, "sweep", sweep, "Replay a recording to a frame, then try other waits before the same keys");
    add_room(app, request.room);
    app.add_option("--input", request.input, "The recording")->type_name("FILE")->required();
    app.add_option("--from", request.from, "Frames of it to play first")
        ->transform(decimal<long>())
        ->check(at_least(0))
        ->required();
    app.add_option("--then", request.then, "Keys after each wait, as a recording's lines joined by ';'")
        ->type_name("KEYS")
        ->required();
    const auto set_waits = [&waits = request.waits](const std::string& text) { waits = parse_waits(text); };
    // Without the option the callback does not run and the request keeps the defaults of
    // WaitRange, which the help text repeats by hand.
    app.add_option_function<std::string>("--waits", set_waits, "Frames of waiting to try (0..240/20)")
        ->type_name("A..B/STEP");
    app.add_option("--watch", request.watch, "Frames to watch after the keys")
        ->transform(decimal<int>())
        ->check(at_least(0))
        ->capture_default_str();
    app.add_option("--seed", request.seed, "In place of the recording's")
        ->transform(decimal<std::uint64_t>());
}

void add_probe(CLI::App& tool) {
    auto [app, request] =
        add(tool, "probe", probe,
            "Try waits, stops and walks off every level's recording, and report unfair ends");
    app.add_option("ROOM", request.rooms, "Only these; without any, every level");
    // IsMember has refused any other word, so whatever is not "full" is "coarse".
    const auto set_grid = [&full = request.full](const std::string& grid) { full = grid == "full"; };
    app.add_option_function<std::string>("--grid", set_grid, "How many cuts and trials (coarse)")
        ->check(CLI::IsMember({"coarse", "full"}))
        ->type_name("coarse|full");
    // Zero cannot be typed; it is left in the request only when the option is absent, and then
    // means one process a core.
    app.add_option("--jobs", request.jobs, "Worker processes (one a core)")
        ->transform(decimal<int>())
        ->check(at_least(1));
}

void add_bench(CLI::App& tool) {
    auto [app, request] = add(tool, "bench", bench, "Time every playthrough, without and with drawing");
    app.add_option("RECORDING", request.recordings, "Only these, each named after its room");
}

void obey(int argc, char** argv) {
    CLI::App tool("Tools for those who make Driftpop.", "driftpop-dev");
    tool.require_subcommand(1);
    // Every command has to be registered before the first argument is compared with their names
    // below.
    for (const auto add_command : {add_run, add_check_rooms, add_picture, add_sheet, add_monkey, add_pilot,
                                   add_sweep, add_probe, add_bench}) {
        add_command(tool);
    }
    // Else CLI11 only says that a command is required.
    if (argc > 1 && argv[1][0] != '-' &&
        tool.get_subcommands([&](const CLI::App* command) { return command->check_name(argv[1]); }).empty()) {
        std::string commands;
        // A null filter gives all registered commands, whereas a call without an argument gives
        // only those already parsed.
        for (const CLI::App* command : tool.get_subcommands(nullptr)) commands += " " + command->get_name();
        throw std::runtime_error(
            fmt::format("'{}' is not a command. The commands are:{}", argv[1], commands));
    }
    try {
        tool.parse(argc, argv);
    } catch (const CLI::Success& request) {
        tool.exit(request);
    }
}

}  // namespace
}  // namespace driftpop::command

int main(int argc, char** argv) {
    // As in the game: under a limit on file sizes, a write fails with a message and leaves no temporary
    // file, where the signal would end the program halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    // A script tells what a command found in the rooms from a command that could not do its work.
    constexpr int found_something = 1;
    constexpr int failed = 2;
    // The order of the handlers matters: Findings is itself a std::exception, so the general
    // handler in first place would turn status 1 into 2.
    try {
        driftpop::command::obey(argc, argv);
        return EXIT_SUCCESS;
    } catch (const driftpop::command::Findings& findings) {
        std::cerr << findings.what() << '\n';
        return found_something;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return failed;
    }
}
