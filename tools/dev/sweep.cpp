/*
 * Finds out how long the hero can wait at one point of a recording without losing a heart. For
 * each wait, sweep() has try_wait() play a session of its own from the start: the recording up to
 * the chosen frame, the wait, the keys that follow it and a stretch without input. A Witness
 * watches every frame to name what hurt him, describe() turns the outcome into a line, and any
 * wait that cost a heart ends the command in Findings.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/actor.hpp"
#include "core/level_kinds.hpp"
#include "dev/commands.hpp"
#include "dev/session.hpp"
#include "dev/threats.hpp"
#include "hero/hero.hpp"
#include "hero/overlays.hpp"
#include "hero/revival.hpp"

namespace driftpop::command {
namespace {

/// What came of one wait.
struct Trial {
    int wait = 0;  // frames
    int hearts_lost = 0;
    std::optional<long> hurt_after;  ///< frames from the end of the recording's part to the first loss
    // Still read when the trial's session is gone, so its text must not belong to the room.
    std::string_view hurt_by;
    std::optional<long> in_sight;  ///< frames for which what hurt him had been in view
    bool revived = false;
    bool failed = false;       ///< the level-failed overlay opened
    std::optional<Vec2> hero;  ///< where he ended, if in play
};

Recording parse_keys(const std::string& keys) {
    std::string lines = keys;
    // Lets one argument hold several lines of a recording: "a;b" is parsed as two.
    std::replace(lines.begin(), lines.end(), ';', '\n');
    return parse_recording(lines, "--then");
}

// Needs request.from to be within the recording, which sweep() checks beforehand.
Trial try_wait(const Assets& assets, const SessionSetup& setup, const SweepRequest& request,
               const Recording& recording, const Recording& then, int wait) {
    Session session(assets, setup);
    Witness witness;
    Playback lead_in(recording);
    for (long frame = 0; frame < request.from; ++frame) {
        session.frame(lead_in.next());
        // Fed during the lead-in too, so that in_sight can reach back to before the wait began.
        witness.update(session.room(), session.frames());
    }

    Recording trial_keys;
    // A wait of 10, 5 frames of keys and a watch of 60 make 75 frames to play.
    trial_keys.append({}, wait);
    for (const Recording::Stretch& stretch : then.stretches) trial_keys.stretches.push_back(stretch);
    trial_keys.append({}, request.watch);

    Trial trial{.wait = wait};
    // Hearts lost in the lead-in are the same for every wait and are not charged to this one.
    const int lost_before = session.hearts_lost();
    long after = 0;
    for (Playback playback(trial_keys); !playback.finished();) {
        session.frame(playback.next());
        ++after;
        Room& room = session.room();
        witness.update(room, session.frames());
        const Hero* hero = find_hero(room);
        const int lost = session.hearts_lost() - lost_before;
        // Blamed as the hit is found: a shot is gone by the time the heart drops.
        if ((lost > 0 || (hero && hero->death)) && !trial.hurt_after) {
            trial.hurt_after = after;
            const Witness::Blame blame = witness.blame();
            trial.hurt_by = blame.culprit;
            trial.in_sight = blame.in_sight;
        }
        trial.hearts_lost = lost;
        // Latched, since either may have left the room again before the trial ends.
        trial.revived = trial.revived || room.has(kind::char_respawn);
        trial.failed = trial.failed || room.has(kind::game_retry);
    }
    const Hero* hero = find_hero(session.room());
    if (hero && !hero->is_parked()) trial.hero = hero->position();
    return trial;
}

std::string describe(const Trial& trial) {
    std::string text = fmt::format("wait={:<4} ", trial.wait);
    if (trial.hearts_lost == 0) {
        text += "safe";
    } else {
        // hurt_after has a value here: try_wait() sets it no later than the frame in which the
        // first loss shows.
        text += fmt::format("lost={} after={} by={}", trial.hearts_lost, *trial.hurt_after, trial.hurt_by);
        if (trial.in_sight) text += fmt::format(" in_sight={}", *trial.in_sight);
    }
    if (trial.revived) text += " revived";
    if (trial.failed) text += " failed";
    // Out of play at the end: dead, being revived or gone through the exit.
    text += trial.hero ? fmt::format(" x={:.0f} y={:.0f}", trial.hero->x, trial.hero->y) : " out of play";
    return text;
}

}  // namespace

void sweep(const SweepRequest& request) {
    const Assets assets;
    const Recording recording = read_recording(request.input);
    // Equal is allowed: with 600 frames, 600 plays the whole recording first and 601 is refused.
    if (request.from > recording.frames()) {
        throw std::runtime_error(
            fmt::format("--from {}: the recording has only {} frames", request.from, recording.frames()));
    }
    const Recording then = parse_keys(request.then);
    // Without a data_dir each trial keeps its save in memory, so none sees what another saved.
    const SessionSetup setup{.room = load_room_argument(assets, request.room),
                             .seed = request.seed.value_or(recording.seed),
                             .quiet = true};

    int safe = 0;
    int count = 0;
    // The last wait is included if the steps land on it: 0 to 10 by 4 tries 0, 4 and 8. The step
    // must be above zero for the loop to end.
    for (int wait = request.waits.first; wait <= request.waits.last; wait += request.waits.step) {
        const Trial trial = try_wait(assets, setup, request, recording, then, wait);
        fmt::print("{}\n", describe(trial));
        ++count;
        if (trial.hearts_lost == 0) ++safe;
    }
    fmt::print("safe {} of {} waits\n", safe, count);
    // Thrown after the whole table is printed, so a bad wait does not hide the ones after it.
    if (safe < count) throw Findings(fmt::format("{} of {} waits cost a heart", count - safe, count));
}

}  // namespace driftpop::command
