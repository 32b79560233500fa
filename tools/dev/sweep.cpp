#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/actor.hpp"
#include "core/level_kinds.hpp"
#include "dev/commands.hpp"
#include "dev/pilot/watch.hpp"
#include "dev/session.hpp"
#include "hero/boss_state.hpp"
#include "hero/enemy.hpp"
#include "hero/hazard.hpp"
#include "hero/hero.hpp"
#include "hero/overlays.hpp"
#include "hero/revival.hpp"

namespace driftpop::command {
namespace {

/// For how long each thing that can hurt has been in view without a break. A thing that changes form,
/// such as a dormant block that starts to fall, is replaced by a new instance where it was: the new one
/// has been in view as long as the old.
class Sightings {
public:
    /// Call it after every frame.
    void update(Room& room, long frame) {
        std::vector<Sighting> gone;
        std::erase_if(seen_, [&](Sighting& sighting) {
            if (!sighting.instance) gone.push_back(sighting);
            const bool seen =
                sighting.instance && sighting.instance->is_awake() && in_view(room, *sighting.instance);
            if (seen) sighting.box = sighting.instance->box();
            return !seen;
        });
        const Kind* const harmful[] = {&kind::obj_boss, &kind::obj_dog, &kind::trap_spine};
        for (const Kind* kind : harmful) {
            for (Instance* instance : room.all(*kind)) {
                if (!in_view(room, *instance) || since(instance)) continue;
                const Box box = instance->box();
                long first = frame;
                for (const Sighting& before : gone) {
                    if (overlap(before.box.grown(successor_reach), box))
                        first = std::min(first, before.since);
                }
                seen_.push_back({instance, first, box});
            }
        }
    }

    /// The frame since which it has been in view, if it is.
    std::optional<long> since(const Instance* instance) const {
        for (const Sighting& sighting : seen_) {
            if (sighting.instance.get() == instance) return sighting.since;
        }
        return std::nullopt;
    }

private:
    struct Sighting {
        Handle<> instance;
        long since = 0;
        Box box;  ///< where it was last seen
    };

    static constexpr double successor_reach = 8;  // units between a thing and what it turns into

    /// Any corner of its box counts: a long bar is in sight as soon as its tip is.
    static bool in_view(Room& room, const Instance& instance) {
        const Box box = instance.box();
        for (const Vec2 corner : {Vec2{box.left, box.top}, Vec2{box.right, box.top},
                                  Vec2{box.left, box.bottom}, Vec2{box.right, box.bottom}, box.middle()}) {
            if (On_Screen(room, corner)) return true;
        }
        return false;
    }

    std::vector<Sighting> seen_;
};

/// What came of one wait.
struct Trial {
    int wait = 0;  // frames
    int hearts_lost = 0;
    std::optional<long> hurt_after;  ///< frames from the end of the recording's part to the first loss
    std::string_view hurt_by;
    std::optional<long> in_sight;  ///< frames for which what hurt him had been in view
    bool revived = false;
    bool failed = false;       ///< the level-failed overlay opened
    std::optional<Vec2> hero;  ///< where he ended, if in play
};

Recording parse_keys(const std::string& keys) {
    std::string lines = keys;
    std::replace(lines.begin(), lines.end(), ';', '\n');
    return parse_recording(lines, "--then");
}

Trial try_wait(const Assets& assets, const SessionSetup& setup, const SweepRequest& request,
               const Recording& recording, const Recording& then, int wait) {
    Session session(assets, setup);
    Sightings sightings;
    Playback lead_in(recording);
    for (long frame = 0; frame < request.from; ++frame) {
        session.frame(lead_in.next());
        sightings.update(session.room(), session.frames());
    }

    Recording trial_keys;
    trial_keys.append({}, wait);
    for (const Recording::Stretch& stretch : then.stretches) trial_keys.stretches.push_back(stretch);
    trial_keys.append({}, request.watch);

    Trial trial{.wait = wait};
    const int lost_before = session.hearts_lost();
    long after = 0;
    std::optional<Vec2> last_seen;  // where he last was in play: a hurt hero may be gone at once
    for (Playback playback(trial_keys); !playback.finished();) {
        session.frame(playback.next());
        ++after;
        Room& room = session.room();
        const Hero* hero = find_hero(room);
        if (hero && !hero->is_parked()) last_seen = hero->position();
        const int lost = session.hearts_lost() - lost_before;
        if (lost > 0 && !trial.hurt_after) {
            trial.hurt_after = after;
            if (last_seen) {
                const Box box = Hero::own_box.moved(*last_seen);
                trial.hurt_by = pilot::culprit(room, box);
                if (const std::optional<long> since = sightings.since(pilot::culprit_instance(room, box))) {
                    trial.in_sight = session.frames() - *since;
                }
            }
        }
        sightings.update(room, session.frames());
        trial.hearts_lost = lost;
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
    if (request.from > recording.frames()) {
        throw std::runtime_error(
            fmt::format("--from {}: the recording has only {} frames", request.from, recording.frames()));
    }
    const Recording then = parse_keys(request.then);
    const SessionSetup setup{.room = load_room_argument(assets, request.room),
                             .seed = request.seed.value_or(recording.seed),
                             .quiet = true};

    int safe = 0;
    int count = 0;
    for (int wait = request.waits.first; wait <= request.waits.last; wait += request.waits.step) {
        const Trial trial = try_wait(assets, setup, request, recording, then, wait);
        fmt::print("{}\n", describe(trial));
        ++count;
        if (trial.hearts_lost == 0) ++safe;
    }
    fmt::print("safe {} of {} waits\n", safe, count);
    if (safe < count)
        throw std::runtime_error(fmt::format("{} of {} waits cost a heart", count - safe, count));
}

}  // namespace driftpop::command
