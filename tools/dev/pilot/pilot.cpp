/*
 * Takes a hero through a room leg by leg in one simulation and joins the keys of the legs into one
 * recording. For each leg it tries keys from an earlier flight first, then a search, and at last a
 * new ending for the leg before. The tries leave the simulation at any moment, so the saved starts
 * hold it together: a leg is tried from its own start, and the chosen keys are then replayed from
 * there.
 */
#include "dev/pilot/pilot.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "dev/pilot/fight.hpp"
#include "dev/pilot/judge.hpp"

namespace driftpop::pilot {
namespace {

using Task = Leg::Task;

// Both budgets are multiplied by a share and by the caller's effort, so a leg that is searched
// again at a share of 0.5 gets 45,000 frames at effort 1.
constexpr long leg_budget = 90'000;  // frames of simulation
constexpr long fight_budget = 5'000'000;
constexpr int short_rest = 4;  // beats
constexpr int long_rest = 25;
constexpr int longest_wait = 200;  // beats for the hero to arrive, or for the exit to close
constexpr std::size_t setbacks_named = 3;

std::string describe(const std::map<std::string_view, int>& setbacks) {
    std::vector<std::pair<std::string_view, int>> ranked(setbacks.begin(), setbacks.end());
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& entry) { return entry.second; });
    ranked.resize(std::min(ranked.size(), setbacks_named));
    std::string text;
    for (const auto& [what, count] : ranked) {
        text += fmt::format("{}{} ({} tries)", text.empty() ? "" : ", ", what, count);
    }
    return text.empty() ? "nothing that hurts" : text;
}

class Pilot {
public:
    Pilot(const Assets& assets, const RoomData& room, const std::vector<Leg>& route,
          const FlightOptions& options)
        : simulation_(assets, room), route_(route), options_(options) {}

    Flight fly() {
        const Watch& hero = simulation_.watch();
        Beats keys = idle_until([&] { return hero.in_control && hero.ground; });
        if (!hero.in_control) {
            return {.recording = to_recording(keys), .failure = "the hero never stands anywhere"};
        }

        Flight flight;
        Beats unfinished;
        while (legs_.size() < route_.size() && !flight.failure) flight.failure = fly_next_leg(unfinished);
        if (!flight.failure) {
            unfinished = idle_until([&] {
                return simulation_.ask(
                    [&](Session& session) { return is_completed(session, simulation_.room()); });
            });
        }
        // Joined only after the last leg, since a retry may still replace the keys of the leg
        // before.
        for (const FlownLeg& leg : legs_) append(keys, leg.keys);
        append(keys, unfinished);
        flight.legs = legs_;
        flight.recording = to_recording(keys);
        return flight;
    }

private:
    Beats idle_until(auto condition) {
        Beats keys;
        while (!condition() && std::ssize(keys) < longest_wait) simulation_.play(keys.emplace_back());
        return keys;
    }

    /// Gives what went wrong, and then the keys to the nearest point in `unfinished`.
    std::optional<std::string> fly_next_leg(Beats& unfinished) {
        const std::size_t index = legs_.size();
        const Leg& leg = route_[index];
        const std::string name = fmt::format("leg {}, {}{}", index + 1, leg.text,
                                             leg.line > 0 ? fmt::format(" (line {})", leg.line) : "");
        const std::string from = where();
        const long work_before = simulation_.frames_run();
        // Until this leg is done, `starts_` has one entry more than `legs_`, and its last one is
        // where this leg begins.
        starts_.push_back(simulation_.save());

        Attempt attempt;
        try {
            attempt = recall(leg);
            if (!attempt.succeeded) attempt = search(leg, 1);
            if (!attempt.succeeded && index > 0) retry_from_leg_before(attempt);
        } catch (const std::runtime_error& error) {
            return fmt::format("{}: {}", name, error.what());
        }
        // A retry replaces the start and the keys together, so this replay fits whichever attempt
        // was kept. After a failure it takes him as far as the failed keys lead, which is the
        // place that `where` then names.
        simulation_.restore(starts_.back());
        simulation_.play(attempt.keys);

        if (!attempt.succeeded) {
            unfinished = attempt.keys;
            return fmt::format("{}: from {} he gets no nearer than {}, in frame {}\n  stopped by: {}{}", name,
                               from, where(), simulation_.watch().frame, describe(attempt.setbacks),
                               attempt.way_is_known ? ""
                                                    : "\n  no run, jump or bounce seems to lead there: too "
                                                      "high, too far, walled off or without a floor?");
        }
        legs_.push_back({leg.text, attempt.keys});
        options_.report(fmt::format("{:<40} ends at {:<11} frame {:>5}; {:>6} frames tried", name, where(),
                                    simulation_.watch().frame, simulation_.frames_run() - work_before));
        return std::nullopt;
    }

    std::string where() const { return cell_name(simulation_.watch().box().middle()); }

    /// Tries the keys that an earlier flight found for the same entry.
    Attempt recall(const Leg& leg) {
        // Legs are matched by text and not by position, so the keys still serve after entries are
        // added or moved. Where several share a text, each is tried in turn from the leg's start.
        for (const FlownLeg& earlier : options_.earlier) {
            if (earlier.text != leg.text || leg.task == Task::keys) continue;
            Attempt attempt = follow(leg, earlier.keys);
            simulation_.restore(starts_.back());
            if (attempt.succeeded) return attempt;
        }
        return {};
    }

    // Plays given keys and judges them. Scripted keys and fights stop at the first mishap and keep
    // what was played until then. For other tasks a setback gives an empty attempt, and after the
    // last beat the goal must be met, with him standing unless the goal ends his control.
    Attempt follow(const Leg& leg, const Beats& keys) {
        const Watch& hero = simulation_.watch();
        if (leg.task == Task::keys || leg.task == Task::boss) {
            Attempt attempt;
            for (std::size_t beat = 0; beat < keys.size() && hero.mishap.empty() && !hero.has_left; ++beat) {
                simulation_.play(attempt.keys.emplace_back(keys[beat]));
            }
            if (!hero.mishap.empty()) ++attempt.setbacks[hero.mishap];
            attempt.succeeded =
                hero.mishap.empty() && (leg.task == Task::keys || is_boss_beaten(simulation_));
            return attempt;
        }
        const Goal goal(leg, simulation_);
        bool met = goal.is_met(hero);
        for (const Beat beat : keys) {
            if (!goal.play(simulation_, beat, met).empty()) return {};
        }
        return {.succeeded = met && (goal.ends_control() || hero.ground), .keys = keys};
    }

    // With `next_goal` the search turns down an end from which its chart knows no way to that
    // target. `rest_beats` is how long he must last at the end without keys. Scripted keys and
    // fights use neither.
    Attempt search(const Leg& leg, double share, int rest_beats = short_rest,
                   std::optional<Target> next_goal = {}) {
        const auto budget = [&](long frames) { return std::lround(frames * share * options_.effort); };
        if (leg.task == Task::keys) return follow(leg, leg.keys);
        if (leg.task == Task::boss) return win_fight(simulation_, budget(fight_budget));
        return find_way(simulation_, Goal(leg, simulation_), {budget(leg_budget), rest_beats, next_goal});
    }

    /// The leg before may have left him in a trap, so this ends it somewhere safer and tries again.
    void retry_from_leg_before(Attempt& attempt) {
        const std::size_t index = legs_.size();
        simulation_.restore(starts_.back());
        // If no way was known, the leg before has to end where the chart knows one. If one was
        // known, its end may be the trouble, so he must last 25 beats there instead of 4.
        const auto next_goal =
            attempt.way_is_known ? std::nullopt : std::optional(Goal(route_[index], simulation_).target());
        simulation_.restore(starts_[index - 1]);
        const Attempt before = search(route_[index - 1], 0.15, next_goal ? short_rest : long_rest, next_goal);
        // The same keys lead to the same start, so nothing would be gained. A leg of scripted keys
        // before this one ends here.
        if (!before.succeeded || before.keys == legs_.back().keys) return;

        simulation_.restore(starts_[index - 1]);
        simulation_.play(before.keys);
        const Simulation::Moment start = simulation_.save();
        const Attempt again = search(route_[index], 0.5);
        if (!again.succeeded) return;
        // These three change together, and only after a success. Otherwise the replay in
        // `fly_next_leg` would begin at a moment that the recorded keys don't reach.
        legs_.back().keys = before.keys;
        starts_.back() = start;
        attempt = again;
    }

    Simulation simulation_;
    // Held by reference, so the caller's route and options must outlive the flight.
    const std::vector<Leg>& route_;
    const FlightOptions& options_;
    std::vector<FlownLeg> legs_;
    std::vector<Simulation::Moment> starts_;  ///< of each leg
};

}  // namespace

Flight fly(const Assets& assets, const RoomData& room, const std::vector<Leg>& route,
           const FlightOptions& options) {
    return Pilot(assets, room, route, options).fly();
}

}  // namespace driftpop::pilot
