#include "dev/pilot/search.hpp"

#include <algorithm>
#include <queue>
#include <set>

#include "dev/pilot/chart.hpp"

namespace driftpop::pilot {
namespace {

/// How one round searches. Costs are in frames.
struct Temper {
    int retreat_beats;  ///< it starts so far back from the nearest point of the round before
    long patience;      ///< frames of simulation without getting nearer
    int foresight;      ///< frames that the survey looks ahead at first
    float flight_cost;
    double boredom;  ///< for each earlier visit to a place
    double doubt;    ///< for a move that the model thinks fatal
    /// The weight of time spent against time to go. Below 0 the search lives on instead of going back,
    /// which is what waiting for two things to meet takes.
    double haste;
};

constexpr int whole_leg = 1'000'000;
// clang-format off
constexpr Temper tempers[] = {
    // retreat  patience  foresight  flight  boredom  doubt  haste
    {0,          5'000,    600,      120,     4,      400,   0.15},
    {6,         10'000,   1200,      120,     0.2,    800,  -3},
    {12,        12'000,   1200,      120,    10,      120,   0.15},
    {40,        12'000,   1200,       25,    25,       60,   0.15},
    {whole_leg, 15'000,   1800,       60,     3,      300,  -1},
    {whole_leg, 20'000,   1800,       60,     6,      200,   0.05},
    {120,       30'000,   1800,       12,    60,       30,   0.15},
};
// clang-format on

constexpr double danger_share = 0.25;  // of the doubt, for meeting something that moves
constexpr double setback_cost = 12;    // frames for each time that a move has failed from a place
constexpr double chart_margin = 320;   // units round the start and the goal
constexpr double progress_step = 8;    // frames nearer that renew the patience
constexpr int most_nodes = 6000;       // bounds the memory
// A walker patrols its floor for ever, so time spent beside one is never rewarded, as waiting for two
// things to meet is: each frame there counts at least as a frame lost, and he jumps it or stomps it.
constexpr double haste_beside_prey = 1;

/// One round: a best-first search over moves. The model says what each move promises, and only the
/// most promising is then tried in the game.
class Search {
public:
    Search(Simulation& simulation, const Goal& goal, const Temper& temper, const SearchOptions& options,
           std::vector<Box>& footholds)
        : simulation_(simulation),
          goal_(goal),
          temper_(temper),
          rest_beats_(options.rest_beats),
          footholds_(footholds),
          start_(simulation.save()),
          survey_(simulation, temper.foresight) {
        for (const Box& box : footholds) survey_.add_passing_ground(box);
        draw_chart(chart_, goal.target());
        if (options.next_goal) draw_chart(next_chart_, *options.next_goal);
    }

    /// Fills `attempt` with the keys from the round's start.
    void run(long last_frame, Attempt& attempt) {
        attempt.way_is_known = chart_->knows_way(start_.watch.position);
        simulation_.restore(start_);
        attempt.succeeded = arrive(-1, {}, goal_.is_met(start_.watch));
        while (!attempt.succeeded && !open_.empty() && std::ssize(nodes_) < most_nodes &&
               simulation_.frames_run() < std::min(last_frame, last_progress_ + temper_.patience)) {
            Option option = open_.top();
            open_.pop();
            const double priority = priority_of(option);
            if (priority > option.priority) {
                option.priority = priority;
                open_.push(option);
            } else {
                attempt.succeeded = try_out(option, attempt);
            }
        }
        attempt.keys = keys_to(attempt.succeeded ? std::ssize(nodes_) - 1 : nearest_);
    }

    /// By how many frames the round got nearer to the goal than a point is.
    double gain_over(Vec2 point) const { return chart_->cost(point) - nearest_cost_; }
    Vec2 nearest_point() const { return nodes_[nearest_].moment.watch.position; }

private:
    using Spot = std::tuple<int, int, bool>;  ///< a tile, and whether the goal has been met

    struct Node {
        Simulation::Moment moment;
        int parent;
        Beats keys;  ///< from the parent
        bool met;
        double time_cost = 0;  ///< of the frames since the round's start
        bool is_beside_prey = false;
    };
    struct Option {
        double priority;
        double promise;
        int node;
        const Move* move;
        int* visits;    ///< to where the model says that it leads
        int* setbacks;  ///< of this move from this spot

        bool operator<(const Option& other) const { return priority > other.priority; }
    };

    static Spot spot_of(Vec2 at, bool met) {
        return {Terrain::tile_of(at.x), Terrain::tile_of(at.y + 4), met};
    }

    void draw_chart(std::optional<Chart>& chart, const Target& target) const {
        const Box& to = target.area;
        const Vec2 from = start_.watch.position;

        const Box span{std::min(from.x, to.left), std::min(from.y, to.top), std::max(from.x, to.right),
                       std::max(from.y, to.bottom)};
        chart.emplace(survey_, target, span.grown(chart_margin), temper_.flight_cost);
        if (!chart->knows_way(from)) {
            chart.emplace(survey_, target, span.grown(4 * chart_margin), temper_.flight_cost);
        }
    }

    bool is_trap(Vec2 at) const { return next_chart_ && !next_chart_->knows_way(at); }

    double priority_of(const Option& option) const {
        return option.promise + temper_.boredom * *option.visits + setback_cost * *option.setbacks;
    }

    /// Frames that the rest of the way is likely to take, counted from the model's start.
    double outlook(const Model& model, const Figure& figure, bool may_steer) const {
        if (!figure.on_ground && !figure.doomed && may_steer) {
            double best = Chart::unreachable;
            for (const Move& move : moves_from(false)) {
                best = std::min(best, move.reluctance + outlook(model, model.after(figure, move), false));
            }
            return best;
        }
        const bool is_lost = figure.doomed || (figure.touched_goal && is_trap(figure.at));
        return figure.frames + (figure.touched_goal ? 0 : chart_->cost(figure.at)) +
               (is_lost ? temper_.doubt : 0) + (figure.endangered ? temper_.doubt * danger_share : 0);
    }

    void offer_moves(int index) {
        Node& node = nodes_[index];
        const Watch& hero = node.moment.watch;
        const Model model(survey_, goal_.target(), hero);
        node.is_beside_prey = hero.ground && model.is_beside_prey(hero.position);
        const Figure figure{.at = hero.position,
                            .fall = hero.ground ? 0 : hero.fall,
                            .facing = hero.facing,
                            .on_ground = hero.ground.has_value(),
                            .touched_goal = node.met};
        const std::vector<Move>& moves = moves_from(figure.on_ground);
        std::vector<int>& setbacks = setbacks_[{spot_of(hero.position, node.met), figure.on_ground}];
        setbacks.resize(moves.size());
        const double time_cost = node.time_cost;

        for (std::size_t number = 0; number < moves.size(); ++number) {
            const Move& move = moves[number];
            const Figure end = model.after(figure, move);
            double promise = outlook(model, end, true) + move.reluctance + time_cost;
            // A fall to his death is worth no more than the place that it starts from.
            if (end.doomed && !node.met) {
                promise = std::max(promise, chart_->cost(figure.at) + temper_.doubt + time_cost);
            }
            Option option{0, promise, index, &move, &visits_[spot_of(end.at, node.met)], &setbacks[number]};
            option.priority = priority_of(option);
            open_.push(option);
        }
    }

    bool try_out(const Option& option, Attempt& attempt) {
        const Node& node = nodes_[option.node];
        simulation_.restore(node.moment);
        const Watch& hero = simulation_.watch();
        Beats keys;
        bool met = node.met;
        do {
            keys.push_back(option.move->at(std::ssize(keys)));
            const std::string_view setback = goal_.play(simulation_, keys.back(), met);
            if (!setback.empty()) {
                ++attempt.setbacks[setback];
                ++*option.setbacks;
                return false;
            }
        } while (!(met && goal_.ends_control()) &&
                 !option.move->is_over(std::ssize(keys), hero.ground.has_value(),
                                       hero.rebounds > node.moment.watch.rebounds));

        // A move that ends elsewhere than promised must not keep its promise for ever.
        if (&visits_[spot_of(hero.position, node.met)] != option.visits) ++*option.setbacks;
        const bool shot = std::ranges::any_of(keys, &Beat::shoot);
        const auto state = std::tuple(std::lround(hero.position.x / 2), std::lround(hero.position.y / 2),
                                      hero.frame, met, shot);
        if (!states_.insert(state).second) return false;
        return arrive(option.node, std::move(keys), met);
    }

    /// Makes a node of the simulation's present moment, and tells whether the leg can end there.
    bool arrive(int parent, Beats keys, bool met) {
        const Watch hero = simulation_.watch();
        if (parent >= 0 && met && hero.ground && is_trap(hero.position)) return false;
        const int index = std::ssize(nodes_);
        double time_cost = 0;
        if (parent >= 0) {
            const Node& before = nodes_[parent];
            double haste = goal_.is_wait() ? -1 : temper_.haste;
            if (before.is_beside_prey && !goal_.is_wait()) haste = std::max(haste, haste_beside_prey);
            time_cost = before.time_cost + (hero.frame - before.moment.watch.frame) * haste;
        }
        nodes_.push_back({simulation_.save_after(parent < 0 ? start_ : nodes_[parent].moment), parent,
                          std::move(keys), met, time_cost});
        if (met && (goal_.ends_control() || (hero.ground && can_rest()))) return true;

        ++visits_[spot_of(hero.position, met)];
        if (hero.ground && hero.ground_velocity != Vec2{}) footholds_.push_back(*hero.ground);
        const double cost = chart_->cost(hero.position);
        if (parent < 0 || (hero.ground && !met && cost < nearest_cost_ - progress_step)) {
            nearest_ = index;
            nearest_cost_ = cost;
            last_progress_ = simulation_.frames_run();
        }
        offer_moves(index);
        return false;
    }

    bool can_rest() {
        bool met = true;
        for (int beat = 0; beat < rest_beats_; ++beat) {
            if (!goal_.play(simulation_, {}, met).empty()) return false;
        }
        return simulation_.watch().ground.has_value();
    }

    Beats keys_to(int index) const {
        Beats keys;
        for (; index >= 0; index = nodes_[index].parent) {
            keys.insert(keys.begin(), nodes_[index].keys.begin(), nodes_[index].keys.end());
        }
        return keys;
    }

    Simulation& simulation_;
    const Goal& goal_;
    const Temper& temper_;
    int rest_beats_;
    std::vector<Box>& footholds_;  ///< moving ground that he has stood on, in any round
    Simulation::Moment start_;
    Survey survey_;
    std::optional<Chart> chart_;
    std::optional<Chart> next_chart_;

    std::deque<Node> nodes_;
    std::priority_queue<Option> open_;
    std::set<std::tuple<long, long, int, bool, bool>> states_;
    std::map<Spot, int> visits_;
    std::map<std::pair<Spot, bool>, std::vector<int>> setbacks_;
    int nearest_ = 0;
    double nearest_cost_ = 0;

    long last_progress_ = 0;
};

}  // namespace

Attempt find_way(Simulation& simulation, const Goal& goal, const SearchOptions& options) {
    const Simulation::Moment start = simulation.save();
    const long last_frame = simulation.frames_run() + options.budget;
    std::vector<Box> footholds;
    Attempt attempt;
    Beats best;  // to the nearest point so far
    Vec2 nearest = start.watch.position;

    for (std::size_t round = 0; simulation.frames_run() < last_frame;) {
        const Temper& temper = tempers[round % std::size(tempers)];
        // It takes up the best way so far at a point where he stands.
        simulation.restore(start);
        Simulation::Moment resumed = start;
        Beats keys;
        for (int beat = 0; beat < std::ssize(best) - temper.retreat_beats; ++beat) {
            simulation.play(best[beat]);
            if (!simulation.watch().ground) continue;
            resumed = simulation.save_after(start);
            keys.assign(best.begin(), best.begin() + beat + 1);
        }
        simulation.restore(resumed);

        Search search(simulation, goal, temper, options, footholds);
        search.run(last_frame, attempt);
        append(keys, attempt.keys);
        if (attempt.succeeded) {
            best = keys;
            break;
        }
        const double gain = search.gain_over(nearest);
        round = round > 0 && gain > 4 * progress_step ? 1 : round + 1;  // a new obstacle gets every temper
        if (gain > progress_step) {
            best = keys;
            nearest = search.nearest_point();
        }
    }
    attempt.keys = best;
    return attempt;
}

}  // namespace driftpop::pilot
