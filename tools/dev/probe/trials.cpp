#include "dev/probe/trials.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/level_kinds.hpp"
#include "dev/pilot/simulation.hpp"
#include "dev/threats.hpp"
#include "hero/hero.hpp"
#include "hero/overlays.hpp"
#include "hero/revival.hpp"

namespace driftpop::probe {
namespace {

constexpr int follow_frames = 4 * frames_per_second;  // of the recording's keys after a wait
constexpr int watch_frames = 2 * frames_per_second;   // after the last key of a trial
constexpr int stand_frames = 10 * frames_per_second;
constexpr int settle_frames = 20;    // with no key held, before a move counts as a slide: he slows down
constexpr double slide_speed = 0.1;  // units a frame
constexpr int slide_frames = 10;     // in a row
constexpr double still = 0.01;       // units a frame at which ground stands still
constexpr int jump_frames = 12;      // of the jump key held before he lets go
constexpr int hop_frames = 16;       // of a run-jump's jump key, then as many without
// How far the ways out of where a trial ended have to reach, together, for a way on: further than
// across a pit or up out of it.
constexpr double way_across = 8 * cell;  // units
constexpr double way_up = 4 * cell;      // units
constexpr int escape_frames = 3 * frames_per_second;
constexpr int jump_held = 24;                           // frames: a full jump
constexpr int heart_delay = 2;                          // frames from a hit to the heart that it costs
constexpr int calm_frames = frames_per_second;          // in his hands, before a way on is looked for
constexpr int settling_frames = 8 * frames_per_second;  // at most, after a trial
constexpr int most_revivals = 4;  // in one trial with no heart lost: he has three hearts

Recording keys_of(std::string_view text) {
    std::string lines(text);
    std::replace(lines.begin(), lines.end(), ';', '\n');
    return parse_recording(lines, "trial");
}

/// "N KEYS; N KEYS", as `sweep --then` takes it.
std::string text_of(const Recording& keys) {
    std::string text;
    for (const Recording::Stretch& stretch : keys.stretches) {
        std::string held;
        for (int code = 0; code < 256; ++code) {
            if (stretch.keys.test(code)) held += static_cast<char>(code);
        }
        text += fmt::format("{}{} {}", text.empty() ? "" : "; ", stretch.frames, held.empty() ? "-" : held);
    }
    return text;
}

/// So many frames of the recording from a frame on.
Recording slice(const Recording& recording, long from, long frames) {
    Recording part;
    long at = 0;
    for (const Recording::Stretch& stretch : recording.stretches) {
        const long start = std::max(at, from);
        const long end = std::min(at + stretch.frames, from + frames);
        if (start < end) {
            Recording::Stretch piece = stretch;
            piece.frames = static_cast<int>(end - start);
            part.stretches.push_back(piece);
        }
        at += stretch.frames;
    }
    return part;
}

struct Script {
    std::string family;
    Recording keys;
};

std::vector<Script> scripts_at(const Recording& recording, long cut, const Grid& grid) {
    std::vector<Script> scripts;
    const Recording next = slice(recording, cut, follow_frames);
    for (const int wait : grid.waits) {
        Recording keys;
        if (wait > 0) keys.stretches.push_back({.frames = wait});
        keys.stretches.insert(keys.stretches.end(), next.stretches.begin(), next.stretches.end());
        keys.stretches.push_back({.frames = watch_frames});
        scripts.push_back({fmt::format("wait {}", wait), keys});
    }
    scripts.push_back({"stand", keys_of(fmt::format("{} -", stand_frames))});
    for (const int walk : grid.walks) {
        for (const char way : {'A', 'D'}) {
            scripts.push_back({fmt::format("walk {} {}", way, walk),
                               keys_of(fmt::format("{} {}; {} -", walk, way, stand_frames / 2))});
            std::string hops;
            for (int frames = 0; frames < walk; frames += 2 * hop_frames) {
                hops += fmt::format("{} {}K; {} {}; ", hop_frames, way, hop_frames, way);
            }
            scripts.push_back({fmt::format("run-jump {} {}", way, walk),
                               keys_of(fmt::format("{}{} -", hops, stand_frames / 2))});
        }
    }
    if (grid.jumps) {
        for (const std::string way : {"", "A", "D"}) {
            scripts.push_back({fmt::format("let go {}", way.empty() ? "up" : way),
                               keys_of(fmt::format("{} {}K; {} -", jump_frames, way, stand_frames / 2))});
        }
    }
    return scripts;
}

/// What the probe sees of the game after a frame.
struct Look {
    bool in_play = false;
    bool in_control = false;
    bool hit = false;  ///< a hit is pending, or he is knocked back
    bool reviving = false;
    bool failed = false;
    bool left = false;  ///< through the exit hole
    Vec2 position;
    int hearts_lost = 0;
    Witness::Blame blame;
};

/// The game and what watches it, rewound together: the witness lies in the game's heap.
class Lab {
public:
    Lab(const Assets& assets, const RoomData& room)
        : sim_(assets, room), witness_(sim_.ask([](Session&) { return new Witness; })) {}

    Look frame(const Input& input) {
        sim_.frame(input);
        return look(true);
    }

    /// What is to be seen now; `after_a_frame` tells the witness that a frame has passed.
    Look look(bool after_a_frame = false) {
        return sim_.ask([&](Session& session) {
            Room& room = session.room();
            if (after_a_frame) witness_->update(room, session.frames());
            Look seen{.hearts_lost = session.hearts_lost()};
            seen.left = sim_.watch().has_left;
            seen.failed = room.has(kind::game_retry);
            seen.reviving = room.has(kind::char_respawn);
            if (const Hero* hero = find_hero(room)) {
                seen.in_play = !hero->is_parked();
                seen.in_control = seen.in_play && session.game().globals.char_controll && !hero->get_hit;
                seen.hit = hero->death || hero->get_hit;
                seen.position = hero->position();
            }
            if (seen.hit) seen.blame = witness_->blame();
            return seen;
        });
    }

    pilot::Simulation& sim() { return sim_; }

private:
    pilot::Simulation sim_;
    Witness* witness_;  ///< never destroyed: the heap is cleared with the game
};

/// A hit, until it has cost a heart.
struct Hit {
    bool open = false;
    Look look;
    int hearts_lost = 0;  ///< before it
    bool after_revival = false;
    int frames = 0;  ///< since
};

/// One trial, from a cut to its end.
class Trial {
public:
    Trial(Lab& lab, long cut, const Script& script) : lab_(lab), cut_(cut), script_(script) {}

    /// What it finds, at most one of each kind.
    std::vector<Finding> run() {
        Playback playback(script_.keys);
        int standing_left = 0;  // frames of standing still after a revival, once he is revived
        int idle = 0;
        int sliding = 0;
        int revivals = 0;
        Hit pending;
        Look before = lab_.look();
        while (standing_left > 0 || !playback.finished()) {
            const Input input = standing_left > 0 ? Input{} : playback.next();
            fed_.append(input);
            const Look look = lab_.frame(input);
            if (look.left) return std::move(found_);
            idle = input.keys.none() ? idle + 1 : 0;

            // A touch flags the hit, water and a crush take him out of play. Either way it counts once
            // it has cost a heart: water costs none while he cannot be hurt.
            if (look.hit && !before.hit) {
                pending = {true, look, before.hearts_lost, standing_left > 0, 0};
            } else if (pending.open && ++pending.frames > heart_delay) {
                pending.open = false;
            }
            if (pending.open && look.hearts_lost > pending.hearts_lost) {
                judge_hit(pending.look, pending.after_revival);
                if (pending.after_revival) return std::move(found_);
                pending.open = false;
            }
            if (!before.in_play && look.in_play) {
                // Revived again and again with no heart lost: water that he cannot leave.
                if (++revivals > most_revivals) {
                    add(Kind::soft_lock, look.position);
                    return std::move(found_);
                }
                standing_left = revival_watch;
            }
            if (standing_left > 0 && --standing_left == 0) return std::move(found_);
            if (look.failed) return std::move(found_);

            const pilot::Watch& watch = lab_.sim().watch();
            const bool on_still_ground = watch.ground && std::abs(watch.ground_velocity.x) < still &&
                                         std::abs(watch.ground_velocity.y) < still;
            const double moved = std::abs(look.position.x - before.position.x);
            const bool slides = idle > settle_frames && look.in_control && before.in_control &&
                                on_still_ground && moved > slide_speed;
            sliding = slides ? sliding + 1 : 0;
            if (sliding == slide_frames) add(Kind::slide, look.position);
            before = look;
        }
        check_for_a_way_on(before);
        return std::move(found_);
    }

    /// Waits, with no key held, until he has been in the player's hands for a while; false if he
    /// loses a heart, fails or leaves first, or is never given back.
    bool settle(Look& end) {
        int calm = 0;
        for (int frame = 0; frame < settling_frames && calm < calm_frames; ++frame) {
            const Look look = lab_.frame(Input{});
            if (look.left || look.failed || look.hearts_lost > end.hearts_lost) return false;
            calm = look.in_control ? calm + 1 : 0;
            end = look;
        }
        return calm >= calm_frames;
    }

private:
    void judge_hit(const Look& look, bool after_revival) {
        const Witness::Blame& blame = look.blame;
        const Vec2 place = blame.place.value_or(look.position);
        if (after_revival) {
            add(Kind::unsafe_revival, place, std::string(blame.culprit), blame.in_sight, blame.made_in_view);
        } else if (!blame.in_sight || *blame.in_sight < fair_warning) {
            add(Kind::unseen_hit, place, std::string(blame.culprit), blame.in_sight, blame.made_in_view);
        }
    }

    /// A run that ends with him in play has to have a way on: a few moves, one of which takes him away.
    void check_for_a_way_on(Look end) {
        if (end.failed || end.left) return;
        if (!settle(end)) {
            // Out of the player's hands for good, with nothing to end it.
            if (!end.in_control && !end.failed && !end.left && end.hearts_lost == lab_.look().hearts_lost) {
                add(Kind::soft_lock, end.position);
            }
            return;
        }
        pilot::Simulation& sim = lab_.sim();
        const pilot::Simulation::Moment here = sim.save();
        Box reached{end.position.x, end.position.y, end.position.x, end.position.y};
        for (const std::string& moves : escapes()) {
            sim.restore(here);
            Playback playback(keys_of(moves));
            while (!playback.finished()) {
                const Look look = lab_.frame(playback.next());
                if (look.left || look.hearts_lost > end.hearts_lost || look.failed) return;
                if (!look.in_play) continue;
                reached = {std::min(reached.left, look.position.x), std::min(reached.top, look.position.y),
                           std::max(reached.right, look.position.x),
                           std::max(reached.bottom, look.position.y)};
                if (reached.width() > way_across || reached.height() > way_up) return;
            }
        }
        add(Kind::soft_lock, end.position);
    }

    /// Walks, jumps after a run-up and jumps again and again, either way: what gets a player out of a
    /// place where he has stopped.
    static const std::vector<std::string>& escapes() {
        static const std::vector<std::string> all = [] {
            std::vector<std::string> moves;
            for (const char* way : {"A", "D"}) {
                moves.push_back(fmt::format("{} {}", escape_frames, way));
                for (int run_up = 0; run_up <= 80; run_up += 20) {
                    const std::string before = run_up > 0 ? fmt::format("{} {}; ", run_up, way) : "";
                    moves.push_back(fmt::format("{}{} {}K; {} {}", before, jump_held, way,
                                                escape_frames - run_up - jump_held, way));
                }
            }
            for (const char* way : {"", "A", "D"}) {
                std::string hops;
                for (int frames = 0; frames < escape_frames; frames += jump_held + 6) {
                    hops += fmt::format("{}{} {}K; 6 {}", hops.empty() ? "" : "; ", jump_held, way,
                                        *way ? way : "-");
                }
                moves.push_back(hops);
            }
            return moves;
        }();
        return all;
    }

    void add(Kind kind, Vec2 place, std::string culprit = "", std::optional<long> in_sight = std::nullopt,
             bool made_in_view = false) {
        for (const Finding& finding : found_) {
            if (finding.kind == kind) return;
        }
        found_.push_back({.kind = kind,
                          .frame = cut_,
                          .family = script_.family,
                          .place = place,
                          .culprit = std::move(culprit),
                          .in_sight = in_sight,
                          .made_in_view = made_in_view,
                          .keys = text_of(fed_)});
    }

    Lab& lab_;
    long cut_;
    const Script& script_;
    Recording fed_;  ///< the keys so far, to reproduce what it finds
    std::vector<Finding> found_;
};

}  // namespace

// The coarse grid's trials are some of the full grid's, so that a level that passes the full grid passes
// the coarse one too.
Grid Grid::coarse() {
    return {.cut_every = 450, .waits = {0, 160}, .walks = {180}, .jumps = false};
}

Grid Grid::full() {
    return {.cut_every = 90, .waits = {0, 40, 80, 120, 160, 200, 240}, .walks = {120, 180}};
}

Outcome try_cuts(const Assets& assets, const RoomData& room, const Recording& recording, const Grid& grid,
                 long first, long last) {
    Lab lab(assets, room);
    Outcome outcome;
    Playback playback(recording);
    long frame = 0;
    const auto play_to = [&](long cut) {
        for (; frame < cut && !playback.finished(); ++frame) {
            if (lab.frame(playback.next()).left) return false;
        }
        return frame == cut;
    };
    const long first_cut = (first + grid.cut_every - 1) / grid.cut_every * grid.cut_every;
    for (long cut = std::max<long>(first_cut, grid.cut_every); cut < last; cut += grid.cut_every) {
        if (!play_to(cut)) break;
        const pilot::Simulation::Moment at_cut = lab.sim().save();
        for (const Script& script : scripts_at(recording, cut, grid)) {
            lab.sim().restore(at_cut);
            std::vector<Finding> found = Trial(lab, cut, script).run();
            outcome.findings.insert(outcome.findings.end(), found.begin(), found.end());
            ++outcome.trials;
        }
        lab.sim().restore(at_cut);
    }
    outcome.frames_run = lab.sim().frames_run();
    return outcome;
}

}  // namespace driftpop::probe
