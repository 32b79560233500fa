#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dev/recording.hpp"
#include "engine/geometry.hpp"
#include "engine/physics.hpp"

namespace driftpop {
class Assets;
struct RoomData;
}  // namespace driftpop

/// Trials off a level's recording, as players leave it: they wait, stand, walk off, let go in a jump.
namespace driftpop::probe {

/// What a trial can find, by its number in the reports.
enum class Kind {
    unseen_hit = 1,  ///< a heart lost to a threat in view for less than `fair_warning`
    unsafe_revival,  ///< a heart lost by a hero who stands still after a revival
    slide,           ///< he moves with no key held, on ground that does not move
    soft_lock,       ///< the run ends nowhere: no heart lost, no exit, no way on
};

constexpr int fair_warning = frames_per_second / 2;  // frames in view before a threat may hurt
constexpr int revival_watch = 10 * frames_per_second;

/// Where the recording is cut and what is tried at each cut.
struct Grid {
    int cut_every = 0;       ///< frames of the recording
    std::vector<int> waits;  ///< frames, each followed by the recording's next keys
    std::vector<int> walks;  ///< frames of walking, and of run-jumping, either way before he stands
    bool jumps = true;       ///< letting go of the keys in mid-jump

    static Grid coarse();
    static Grid full();
};

struct Finding {
    Kind kind{};
    long frame = 0;  ///< where the trial leaves the recording
    std::string family;
    Vec2 place;
    std::string culprit;           ///< empty where nothing is to blame
    std::optional<long> in_sight;  ///< frames
    std::string keys;              ///< after the cut, as `sweep --then` takes them
};

/// What one stretch of a level's cuts came to.
struct Outcome {
    long trials = 0;
    long frames_run = 0;
    std::vector<Finding> findings;
};

/// Runs the trials at the cuts in frames [first, last) of the recording. One game at a time can be
/// rewound in a process, so the caller keeps to one such call at a time.
Outcome try_cuts(const Assets& assets, const RoomData& room, const Recording& recording, const Grid& grid,
                 long first, long last);

}  // namespace driftpop::probe
