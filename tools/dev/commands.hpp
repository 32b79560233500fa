#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/geometry.hpp"

/// The commands of driftpop-dev, each in a file of its name. They throw on a finding or a bad file.
/// A `room` is a room's name or the path of a room file.
namespace driftpop::command {

/// What a command throws for what it has found in the rooms, as against a bad file or argument: the
/// program ends with an exit code of its own.
struct Findings : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RunRequest {
    std::string room;
    std::string input;
    std::optional<long> frames;
    std::optional<std::uint64_t> seed;
    std::string data_dir;
    std::vector<std::string> traced;
    std::string shot;
    int shot_every = 0;
    long shot_from = 1;
    bool window = false;
    std::optional<Vec2> phone;
};
void run(const RunRequest& request);

struct CheckRoomsRequest {
    std::vector<std::string> rooms;  ///< none means every room, and the rules of the whole game
};
void check_rooms(const CheckRoomsRequest& request);

struct PictureRequest {
    std::string room;
    std::string file;
    std::optional<Rect> crop;
    int scale = 1;
    bool marks = false;
};
void picture(const PictureRequest& request);

struct SheetRequest {
    std::string file;
    std::string pattern = ".";
    int scale = 3;
};
void sheet(const SheetRequest& request);

struct MonkeyRequest {
    std::string room;
    long frames = 10000;
    std::uint64_t seed = 1;
    std::optional<Vec2> phone;
};
void monkey(const MonkeyRequest& request);

struct PilotRequest {
    std::string room;  ///< none means every level
    double effort = 1;
    bool fresh = false;
    bool verbose = false;
};
void pilot(const PilotRequest& request);

/// Waits to try, in frames: from `first` to `last` by `step`.
struct WaitRange {
    int first = 0;
    int last = 240;
    int step = 20;
};

/// Replays a recording to a frame, then tries other waits before the same keys.
struct SweepRequest {
    std::string room;
    std::string input;
    long from = 0;     ///< frames of the recording played first
    std::string then;  ///< stretches as in a recording, separated by ';'
    WaitRange waits;
    int watch = 60;  ///< frames watched after the keys
    std::optional<std::uint64_t> seed;
};
void sweep(const SweepRequest& request);

/// Tries every family of trials off a level's recording, branching from the recording at a grid of
/// frames, and reports each lost heart that could not be seen coming, each revival that is no place to
/// stand, each slide with no key held and each run that ends nowhere.
/// A room given by its file is played by the recording beside it: "room.toml" by "room.keys".
struct ProbeRequest {
    std::vector<std::string> rooms;  ///< none means every level
    bool full = false;               ///< the full grid, else the coarse one
    int jobs = 0;                    ///< worker processes; 0 is one a core
};
void probe(const ProbeRequest& request);

struct BenchRequest {
    std::vector<std::string> recordings;  ///< none means every playthrough
};
void bench(const BenchRequest& request);

}  // namespace driftpop::command
