// The levels' probe: the trials of trials.cpp over one level or all, a process a core, and one line a
// finding with the keys that bring it back under `sweep`.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "core/room_numbers.hpp"
#include "dev/commands.hpp"
#include "dev/probe/trials.hpp"
#include "dev/session.hpp"

namespace driftpop::command {
namespace {

namespace fs = std::filesystem;
using probe::Kind;

/// What the rules of the game themselves bring about, which no level can mend: reported as known.
struct Known {
    Kind kind;
    std::string_view culprit;  ///< the kind's name
    bool made_in_view;         ///< only where it appeared out of nothing to be seen
    std::string_view reason;
};

// A boss's hub state is made anew where its capture bouble bursts, and it hurts on touch at once.
constexpr Known known[] = {
    {Kind::unseen_hit, "dino_run", true,
     "the dinosaur comes back out of its bursting bouble onto a hero beside it"},
    {Kind::unseen_hit, "buffter_fly_fly", true,
     "the butterfly comes back out of its bursting bouble onto a hero beside it"},
    // Back at her hovering height, the hub turns to the volley or to the dance before a dive in the same
    // place within frames, so the touch is blamed on that state, which carries on the hub's short time in
    // view and its coming out of nothing.
    {Kind::unseen_hit, "buffter_fly_attack", true,
     "the butterfly comes back out of its bursting bouble and turns to her volley at once, onto a hero "
     "beside it"},
    {Kind::unseen_hit, "buffter_fly_dance", true,
     "the butterfly comes back out of its bursting bouble and lines up her dive at once, onto a hero "
     "beside it"},
    {Kind::unseen_hit, "optipus_attack", true,
     "the octopus comes back out of its bursting bouble onto a hero beside it"},
};

const Known* known_as(const probe::Finding& finding) {
    for (const Known& row : known) {
        if (row.kind == finding.kind && row.culprit == finding.culprit &&
            (finding.made_in_view || !row.made_in_view)) {
            return &row;
        }
    }
    return nullptr;
}

/// Findings of each kind, in the order of `Kind`.
using Counts = std::array<int, 4>;

/// A level to probe, with the recording that plays it.
struct Level {
    std::string argument;  ///< as given: a name or a file
    std::shared_ptr<const RoomData> room;
    fs::path recording_file;
    Recording recording;
};

/// A stretch of a level's cuts, for one worker.
struct Job {
    std::size_t level;
    long first;
    long last;
};

constexpr long frames_a_job = 1800;  // of the recording: a worker replays up to its first cut

std::vector<Level> levels_of(const Assets& assets, const std::vector<std::string>& names) {
    std::vector<std::string> rooms = names;
    if (rooms.empty()) {
        for (int level = 1; level <= level_count; ++level)
            rooms.push_back(room_name(room_number::of_level(level)));
    }
    std::vector<Level> levels;
    for (const std::string& name : rooms) {
        Level level{.argument = name, .room = load_room_argument(assets, name)};
        // A room given by its file is played by the recording beside it, of the same name.
        level.recording_file = name.find_first_of("/.") != name.npos
                                   ? fs::path(name).replace_extension(".keys")
                                   : fs::path(DRIFTPOP_PLAYTHROUGHS) / (level.room->name + ".keys");
        level.recording = read_recording(level.recording_file);
        levels.push_back(std::move(level));
    }
    return levels;
}

// What the workers hand back, a line each: findings and the cost of each job.

std::string line_of(std::size_t job, const probe::Finding& finding) {
    return fmt::format(
        "F\t{}\t{}\t{}\t{}\t{:.2f}\t{:.2f}\t{}\t{}\t{:d}\t{}\n", job, static_cast<int>(finding.kind),
        finding.frame, finding.family, finding.place.x, finding.place.y, finding.culprit,
        finding.in_sight ? std::to_string(*finding.in_sight) : "-", finding.made_in_view, finding.keys);
}

struct Tally {
    long trials = 0;
    long frames = 0;
    double seconds = 0;
};

struct Results {
    std::vector<std::pair<std::size_t, probe::Finding>> findings;  ///< by job
    std::map<std::size_t, Tally> tallies;                          ///< by job
};

void read_results(const fs::path& file, Results& results) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream stream(line);
        for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
        if (fields.size() == 5 && fields[0] == "S") {
            results.tallies[std::stoul(fields[1])] = {std::stol(fields[2]), std::stol(fields[3]),
                                                      std::stod(fields[4])};
        } else if (fields.size() == 11 && fields[0] == "F") {
            probe::Finding finding{.kind = static_cast<Kind>(std::stoi(fields[2])),
                                   .frame = std::stol(fields[3]),
                                   .family = fields[4],
                                   .place = {std::stod(fields[5]), std::stod(fields[6])},
                                   .culprit = fields[7],
                                   .made_in_view = fields[9] == "1",
                                   .keys = fields[10]};
            if (fields[8] != "-") finding.in_sight = std::stol(fields[8]);
            results.findings.emplace_back(std::stoul(fields[1]), std::move(finding));
        } else {
            throw std::runtime_error(fmt::format("{}: a worker wrote '{}'", file.string(), line));
        }
    }
}

[[noreturn]] void work(const Assets& assets, const std::vector<Level>& levels, const std::vector<Job>& jobs,
                       const probe::Grid& grid, std::atomic<std::size_t>& next_job, const fs::path& file) {
    try {
        std::ofstream out(file);
        for (std::size_t index; (index = next_job++) < jobs.size();) {
            const Job& job = jobs[index];
            const Level& level = levels[job.level];
            const std::clock_t start = std::clock();
            const probe::Outcome outcome =
                probe::try_cuts(assets, *level.room, level.recording, grid, job.first, job.last);
            for (const probe::Finding& finding : outcome.findings) out << line_of(index, finding);
            out << fmt::format("S\t{}\t{}\t{}\t{:.3f}\n", index, outcome.trials, outcome.frames_run,
                               static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
            out.flush();
        }
        std::_Exit(out ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::_Exit(EXIT_FAILURE);
    }
}

/// Runs the jobs in worker processes, since a process can rewind only one game.
Results run_jobs(const Assets& assets, const std::vector<Level>& levels, const std::vector<Job>& jobs,
                 const probe::Grid& grid, int workers) {
    void* shared = mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("no memory to share with the workers");
    auto* next_job = new (shared) std::atomic<std::size_t>(0);

    const fs::path folder = fs::temp_directory_path() / fmt::format("driftpop-probe-{}", getpid());
    fs::create_directories(folder);
    std::fflush(stdout);
    std::vector<fs::path> files;
    int failures = 0;
    for (int worker = 0; worker < workers; ++worker) {
        files.push_back(folder / fmt::format("worker-{}", worker));
        const pid_t child = fork();
        if (child == 0) work(assets, levels, jobs, grid, *next_job, files.back());
        if (child < 0) ++failures;
    }
    for (int status = 0; wait(&status) > 0;) {
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    }
    munmap(shared, sizeof(std::atomic<std::size_t>));

    Results results;
    for (const fs::path& file : files) {
        if (fs::exists(file)) read_results(file, results);
    }
    fs::remove_all(folder);
    if (failures > 0 || results.tallies.size() != jobs.size()) {
        throw std::runtime_error(fmt::format("{} of {} workers failed", failures, workers));
    }
    return results;
}

std::string_view name_of(Kind kind) {
    switch (kind) {
        case Kind::unseen_hit: return "hit unseen";
        case Kind::unsafe_revival: return "revival unsafe";
        case Kind::slide: return "slides";
        case Kind::soft_lock: return "ends nowhere";
    }
    return "?";
}

/// The same thing found by many trials: one line, with the first trial that found it.
struct Group {
    probe::Finding first;
    int trials = 0;
    const Known* known = nullptr;
};

std::string describe(const Level& level, const Group& group) {
    const probe::Finding& finding = group.first;
    std::string text = fmt::format("  [{}] {} at [{:.0f}, {:.0f}] (x {:.0f}, y {:.0f}), frame {}, {}",
                                   static_cast<int>(finding.kind), name_of(finding.kind),
                                   std::floor(finding.place.x / cell), std::floor(finding.place.y / cell),
                                   finding.place.x, finding.place.y, finding.frame, finding.family);
    if (!finding.culprit.empty()) text += fmt::format(", by {}", finding.culprit);
    if (finding.in_sight) text += fmt::format(" in view {} frames", *finding.in_sight);
    if (finding.made_in_view) text += ", made in view";
    text += fmt::format(", {} trial{}", group.trials, group.trials == 1 ? "" : "s");
    if (group.known) text += fmt::format(" (known: {})", group.known->reason);
    text += fmt::format("\n      driftpop-dev sweep {} --input {} --from {} --waits 0 --then \"{}\"",
                        level.argument, level.recording_file.string(), finding.frame, finding.keys);
    return text;
}

}  // namespace

void probe(const ProbeRequest& request) {
    const Assets assets;
    const std::vector<Level> levels = levels_of(assets, request.rooms);
    const probe::Grid grid = request.full ? probe::Grid::full() : probe::Grid::coarse();
    std::vector<Job> jobs;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const long frames = levels[level].recording.frames();
        for (long first = 0; first < frames; first += frames_a_job) {
            jobs.push_back({level, first, std::min(first + frames_a_job, frames)});
        }
    }
    const int cores = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    const int workers = std::clamp(request.jobs > 0 ? request.jobs : cores, 1, static_cast<int>(jobs.size()));
    const Results results = run_jobs(assets, levels, jobs, grid, workers);

    int findings = 0;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const Level& level = levels[index];
        Tally tally;
        std::map<std::tuple<Kind, std::string, int, int>, Group> groups;
        for (std::size_t job = 0; job < jobs.size(); ++job) {
            if (jobs[job].level != index) continue;
            const Tally& part = results.tallies.at(job);
            tally = {tally.trials + part.trials, tally.frames + part.frames, tally.seconds + part.seconds};
        }
        for (const auto& [job, finding] : results.findings) {
            if (jobs[job].level != index) continue;
            // Within two cells, by the same culprit: the same spot.
            constexpr double spot = 2 * cell;
            Group& group = groups[{finding.kind, finding.culprit, static_cast<int>(finding.place.x / spot),
                                   static_cast<int>(finding.place.y / spot)}];
            if (group.trials++ == 0 || finding.frame < group.first.frame) group.first = finding;
            group.known = known_as(finding);
        }
        Counts by_kind{};
        int known_groups = 0;
        for (const auto& [key, group] : groups) {
            if (group.known) {
                ++known_groups;
            } else {
                ++by_kind[static_cast<int>(group.first.kind) - 1];
            }
        }
        fmt::print("{}: {} trials, {} frames, {:.1f} s; findings 1:{} 2:{} 3:{} 4:{}, known {}\n",
                   level.room->name, tally.trials, tally.frames, tally.seconds, by_kind[0], by_kind[1],
                   by_kind[2], by_kind[3], known_groups);
        for (const auto& [key, group] : groups) fmt::print("{}\n", describe(level, group));
        for (const int found : by_kind) findings += found;
    }
    std::fflush(stdout);
    if (findings > 0) throw Findings(fmt::format("{} finding{}", findings, findings == 1 ? "" : "s"));
}

}  // namespace driftpop::command
