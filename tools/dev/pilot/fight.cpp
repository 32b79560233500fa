// A boss answers what the hero does, so nothing can be foreseen. The pilot plays a few seconds ahead
// at random, several times over, keeps the beginning of the best try, and backs up when all fail.

#include "dev/pilot/fight.hpp"

#include <algorithm>

#include "dev/pilot/moves.hpp"
#include "hero/boss_state.hpp"
#include "hero/bouble.hpp"
#include "pickups/star.hpp"

namespace driftpop::pilot {
namespace {

constexpr int tries_per_step = 14;
constexpr int beats_ahead = 26;
// Only whole moves are kept, so a step may run past this: of moves of 5, 6 and 10 beats the first
// two are played, 11 beats in all, and the third goes into the next plan.
constexpr int beats_kept = 8;
constexpr double striking_distance = 36;  // units to the side of the boss
constexpr double capture_worth = 1000;    // against a unit of distance, or a frame of delay
constexpr double fuss_cost = 4;           // for each jump or shot

struct Standing {
    int hits_needed = 0;
    // Empty while the room has no boss instance, which best_try takes for a calm moment.
    std::optional<Vec2> boss;
};

Standing standing_of(Session& session) {
    Room& room = session.room();
    const int hit_points = session.game().globals.boss_hp;
    if (const Instance* boss = room.first(kind::obj_boss)) return {hit_points, boss->box().middle()};
    const Instance* bouble = room.first(kind::obj_bouble_big);
    const bool trapped = bouble && bouble->kind().name() == "obj_bouble_pop_boss";
    // A boss caught in a bouble counts as a hit at once: with 3 hit points left this gives 2.
    return {hit_points - (trapped ? 1 : 0), std::nullopt};
}

struct Try {
    std::vector<Beats> moves;
    double cost = 0;
};

class Fight {
public:
    Fight(Simulation& simulation, Attempt& attempt) : simulation_(simulation), attempt_(attempt) {}

    /// The best of several tries from a moment. The first of them begins with `plan`.
    std::optional<Try> best_try(const Simulation::Moment& from, const std::vector<Beats>& plan) {
        std::optional<Try> best;
        for (int count = 0; count < tries_per_step; ++count) {
            // The last try leaves the simulation wherever it ended, so the caller has to restore a
            // moment of its own afterwards.
            simulation_.restore(from);
            const bool calm = !simulation_.ask(standing_of).boss;
            // With no boss about, the first try follows the plan and then presses nothing. Random
            // moves come in only if that fails, and the first try to survive is taken.
            const auto next = play_ahead(count == 0 ? plan : std::vector<Beats>{}, calm && count == 0);
            if (next && (!best || next->cost < best->cost)) best = next;
            if (best && calm) break;
        }
        return best;
    }

private:
    std::optional<Try> play_ahead(const std::vector<Beats>& plan, bool idle) {
        const Watch& hero = simulation_.watch();
        Try result;
        // Ending in mid-air would hide a bad landing, so a flight may go on for up to 52 beats.
        // The limit is tested between moves, so the last move can overrun it.
        for (int beats = 0; beats < beats_ahead || (!hero.ground && beats < 2 * beats_ahead);) {
            const std::size_t index = result.moves.size();
            const Move move = index < plan.size()        ? Move{.script = plan[index],
                                                                .least_beats = static_cast<int>(plan[index].size()),
                                                                .until_landing = false}
                              : idle || !hero.in_control ? Move{}
                                                         : random_move();
            Beats& keys = result.moves.emplace_back();
            do {
                keys.push_back(move.at(std::ssize(keys)));
                simulation_.play(keys.back());
                if (!hero.mishap.empty() || hero.has_left) {
                    ++attempt_.setbacks[hero.has_left ? "the exit hole" : hero.mishap];
                    return std::nullopt;
                }
                if (keys.back().jump || keys.back().shoot) result.cost += fuss_cost;
                // Beats past the 26th cost nothing here, or a try that flew on would look worse
                // than one that landed early. A hit at beat 10 instead of 20 saves ten beats of
                // this cost.
                if (++beats <= beats_ahead) {
                    result.cost += frames_per_beat * simulation_.ask(standing_of).hits_needed;
                }
            } while (!move.is_over(std::ssize(keys), hero.ground.has_value(), false));
        }
        const Standing end = simulation_.ask(standing_of);
        result.cost += capture_worth * end.hits_needed;
        if (end.boss) {
            const Vec2 way = *end.boss - hero.position;
            // Either side of the boss will do: 50 units to the side and 10 above or below cost 14
            // + 10 = 24.
            result.cost += std::abs(std::abs(way.x) - striking_distance) + std::abs(way.y);
        }
        return result;
    }

    Move random_move() {
        const bool on_ground = simulation_.watch().ground.has_value();
        const std::vector<Move>& moves = moves_from(on_ground);
        const auto pick = [&] { return moves[random_.whole(0, static_cast<int>(moves.size()) - 1)]; };
        // On the ground, 3 in 10 are moves from the whole table, 4 in 10 plain walks or waits, and
        // 3 in 10 attacks. In the air the table is the only source.
        const int choice = on_ground ? random_.whole(0, 9) : 0;
        if (choice < 3) return pick();
        if (choice < 7) {
            return {.drift = static_cast<std::int8_t>(random_.whole(-1, 1)),
                    .least_beats = random_.whole(1, 8),
                    .until_landing = false};
        }
        // This ends because ground_moves puts shots with is_travel off into the table, and only a
        // hero on the ground gets here.
        for (;;) {
            Move move = pick();
            if (!move.is_travel && std::ranges::any_of(move.script, &Beat::shoot)) return move;
        }
    }

    Simulation& simulation_;
    Attempt& attempt_;
    // Lives as long as the fight, so a second look from the same checkpoint draws other moves.
    Random random_{1};
};

}  // namespace

bool is_boss_beaten(Simulation& simulation) {
    return simulation.watch().has_star || simulation.ask([](Session& session) {
        return session.game().globals.boss_hp == 0 && session.room().has(kind::star);
    });
}

Attempt win_fight(Simulation& simulation, long budget) {
    struct Checkpoint {
        Simulation::Moment moment;
        std::size_t beats;
    };
    const long last_frame = simulation.frames_run() + budget;
    Attempt attempt;
    Fight fight(simulation, attempt);
    std::vector<Checkpoint> trail{{simulation.save(), 0}};
    std::vector<Beats> plan;
    std::size_t farthest = 0;
    std::size_t retreat = 0;  // grows until he gets farther than before

    while (!attempt.succeeded && simulation.frames_run() < last_frame) {
        const auto best = fight.best_try(trail.back().moment, std::exchange(plan, {}));
        if (!best) {
            // Failures in a row drop 1, 2, then 3 checkpoints, but never the first: a trail of 6
            // shrinks to 5, then to 3, then to 1. The keys are cut to match the checkpoint that is
            // now last.
            trail.resize(trail.size() - std::min(++retreat, trail.size() - 1));
            attempt.keys.resize(trail.back().beats);
            continue;
        }
        simulation.restore(trail.back().moment);
        for (const Beats& move : best->moves) {
            // Once one move is put off, the keys stop growing, so the moves after it follow it
            // into the plan in order.
            if (attempt.keys.size() >= trail.back().beats + beats_kept) {
                plan.push_back(move);
                continue;
            }
            simulation.play(move);
            append(attempt.keys, move);
        }
        attempt.succeeded = is_boss_beaten(simulation);
        trail.push_back({simulation.save_after(trail.back().moment), attempt.keys.size()});
        if (trail.size() > farthest) farthest = trail.size(), retreat = 0;
    }
    return attempt;
}

}  // namespace driftpop::pilot
