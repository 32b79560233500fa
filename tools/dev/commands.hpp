#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.hpp"

/// The commands of driftpop-dev, each in a file of its name. They throw on a finding or a bad file.
/// A `room` is a room's name or the path of a room file.
namespace driftpop::command {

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

struct BenchRequest {
    std::vector<std::string> recordings;  ///< none means every playthrough
};
void bench(const BenchRequest& request);

}  // namespace driftpop::command
