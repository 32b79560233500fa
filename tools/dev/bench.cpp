/*
 * Measures how fast recorded playthroughs run and prints one row of figures for each. A recording
 * is played twice, in a fresh session each time: first straight through for the undrawn speed,
 * then frame by frame with drawing to an offscreen target.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "baked/pictures.hpp"
#include "core/room_numbers.hpp"
#include "dev/commands.hpp"
#include "dev/offscreen.hpp"
#include "dev/session.hpp"

namespace driftpop::command {
namespace {

namespace fs = std::filesystem;

/// Processor time, so that whatever else the machine is doing hardly shows in the figures.
double milliseconds_for(auto work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

std::vector<fs::path> all_playthroughs() {
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(DRIFTPOP_PLAYTHROUGHS)) {
        if (file.path().extension() == ".keys") files.push_back(file.path());
    }
    // A directory is listed in no fixed order. Names that are not rooms have a number below zero
    // and so come first; the path settles ties.
    std::ranges::sort(files, {}, [](const fs::path& file) {
        return std::pair(number_of_room(file.stem().string()), file);
    });
    return files;
}

/// A recording that is not named after a room starts in the boot room.
void measure(const Assets& assets, const fs::path& file) {
    const Recording recording = read_recording(file);
    const std::string name = file.stem();
    const std::string room = number_of_room(name) >= 0 ? name : room_name(room_number::boot);
    const auto frames = static_cast<double>(recording.frames());

    SessionSetup setup{.seed = recording.seed};
    // Optional, so that the session can be built inside the timed work and replaced for the second
    // run.
    std::optional<Session> session;
    // Covers the room and the session; the assets were loaded beforehand, and building the second
    // session is not timed.
    const double loading = milliseconds_for([&] {
        setup.room = load_room_argument(assets, room);
        session.emplace(assets, setup);
    });
    const double unseen = milliseconds_for([&] { session->replay(recording); });

    setup.draws = true;
    session.emplace(assets, setup);
    Offscreen screen(session->game().overlay_size, palette());
    double seen = 0;
    double worst = 0;
    // The mean counts both the step and the drawing, but the worst figure counts drawing alone: a
    // frame of 4 ms and 6 ms adds 10 to the sum and offers 6 as the worst.
    for (Playback playback(recording); !playback.finished();) {
        seen += milliseconds_for([&] { session->frame(playback.next()); });
        const double drawing = milliseconds_for([&] { screen.draw(session->game().draw_list()); });
        seen += drawing;
        worst = std::max(worst, drawing);
    }
    fmt::print("{:<14}{:>8}{:>9.1f}{:>13.0f}{:>11.0f}{:>10.2f}{:>10.2f}\n", name, frames, loading,
               1000 * frames / unseen, 1000 * frames / seen, seen / frames, worst);
}

}  // namespace

void bench(const BenchRequest& request) {
    const Assets assets;
    std::vector<fs::path> files(request.recordings.begin(), request.recordings.end());
    if (files.empty()) files = all_playthroughs();
    // The column widths must match those of the rows that measure() prints.
    fmt::print("{:<14}{:>8}{:>9}{:>13}{:>11}{:>10}{:>10}\n", "playthrough", "frames", "load ms",
               "fps undrawn", "fps drawn", "mean ms", "worst ms");
    for (const fs::path& file : files) measure(assets, file);
}

}  // namespace driftpop::command
