/*
 * Charts the way to a goal backwards. The constructor tries the model's moves from each foothold
 * in the area and files the resulting steps under the place where they end. Then spread() works
 * outwards from the places whose cost is already known, along those steps and from tile to
 * neighbouring tile, so it has to come last. Afterwards cost() just reads the finished table.
 */
#include "dev/pilot/chart.hpp"

#include <algorithm>
#include <queue>

#include "hero/hero.hpp"

namespace driftpop::pilot {
namespace {

constexpr int tile = Terrain::tile;
constexpr float ride_cost = 14;       // frames a tile on passing ground
constexpr double boarding_cost = 30;  // frames
constexpr float digging_factor = 8;   // a wall may open, so even that is no end to the slope

}  // namespace

// Places are corners of tiles, hence one more column and row than there are tiles. columns_ has to
// be declared before costs_, whose size is computed from it.
Chart::Chart(const Survey& survey, const Target& goal, const Box& area, float flight_cost)
    : survey_(survey),
      model_(survey, goal),
      columns_(survey.terrain().columns() + 1),
      area_(area),
      costs_(columns_ * (survey.terrain().rows() + 1), unreachable),
      on_foot_(costs_.size()) {
    for (int place = 0; place < std::ssize(costs_); ++place) {
        const Vec2 at = point_of(place);
        if (!overlap(area_, Box{}.moved(at))) continue;
        const bool at_goal = overlap(Hero::own_box.moved(at), goal.area);
        if (is_foothold(at)) {
            add_steps(place, {.at = at}, 0, 0);
            if (at_goal) costs_[place] = 0, on_foot_[place] = true;
        } else if (at_goal) {
            // Being at the goal without a foothold costs as much as four tiles of flight, so a
            // foothold there, at 0, is preferred.
            costs_[place] = 4 * flight_cost;
        }
    }
    spread(flight_cost);
}

// Takes the nearest corner and clamps it to the map, so that points outside still give a valid
// index. With 5 columns, row 2 and column 3 make place 13.
int Chart::place_of(Vec2 at) const {
    const int column = std::clamp(Terrain::tile_of(at.x + tile / 2.0), 0, columns_ - 1);
    const int row = std::clamp(Terrain::tile_of(at.y + tile / 2.0), 0, survey_.terrain().rows());
    return row * columns_ + column;
}

Vec2 Chart::point_of(int place) const {
    const int row = place / columns_;
    return Vec2(place % columns_, row) * tile;
}

float Chart::cost(Vec2 at) const {
    // Between two places the better one counts, plus the way there.
    float best = unreachable;
    // Half a tile to either side finds the two corners around the point: 2.3 tiles gives 1.8 and
    // 2.8, which round to 2 and 3.
    for (const double side : {-tile / 2.0, tile / 2.0}) {
        const int place = place_of(at + Vec2{side, 0});
        best = std::min(best, costs_[place] + static_cast<float>(std::abs(point_of(place).x - at.x)));
    }
    return best;
}

// The strip ends just above his feet, so the ground he stands on does not count as a wall.
bool Chart::fits(Vec2 at) const {
    return !(survey_.terrain().within(at.x - 1, at.y - tile - 1, at.x + 1, at.y - 1) & Feature::wall);
}

bool Chart::is_foothold(Vec2 at) const {
    const auto under = [&](const Terrain& terrain) { return terrain.within(at.x - 1, at.y, at.x + 1, at.y); };
    return ((under(survey_.terrain()) | under(survey_.passing_ground())) &
            (Feature::wall | Feature::ledge)) &&
           fits(at);
}

void Chart::add_steps(int from, const Figure& figure, double reluctance, int depth) {
    for (const Move& move : moves_from(figure.on_ground)) {
        if (!move.is_travel) continue;
        const Figure end = model_.after(figure, move);
        if (end.doomed) continue;
        if (!end.on_ground) {
            // A move that ends in the air gets one more from there, and is dropped if that does
            // not land either. Its reluctance is handed on, or it would be missing from the cost.
            if (depth == 0) add_steps(from, end, move.reluctance, depth + 1);
            continue;
        }
        // Against a wall he stands a little nearer to it than any place does.
        Vec2 landing = point_of(place_of(end.at));
        if (!fits(landing)) landing.x += landing.x > end.at.x ? -tile : tile;
        const int to = place_of(landing);
        const bool boards = !figure.on_ground || move.until_landing;
        const bool passing = survey_.passing_ground().within(landing.x, landing.y, landing.x, landing.y);
        const auto cost = static_cast<float>(end.frames + reluctance + move.reluctance +
                                             (boards && passing ? boarding_cost : 0));
        if (end.touched_goal) {
            costs_[from] = std::min(costs_[from], cost);
            on_foot_[from] = true;
        } else if (to != from) {
            std::vector<Step>& steps = steps_into_[to];
            // The constructor finishes one starting place before the next, so an earlier step from
            // the same place can only be the last in this list. The cheaper of the two is kept.
            if (steps.empty() || steps.back().from != from) steps.push_back({from, cost});
            steps.back().cost = std::min(steps.back().cost, cost);
        }
    }
}

void Chart::spread(float flight_cost) {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (int place = 0; place < std::ssize(costs_); ++place) {
        if (costs_[place] < unreachable) open.emplace(costs_[place], place);
    }
    const auto is_passing = [&](Vec2 at) {
        return survey_.passing_ground().within(at.x - 1, at.y, at.x + 1, at.y) != 0;
    };

    while (!open.empty()) {
        const auto [cost, place] = open.top();
        open.pop();
        // A place is queued again whenever it gets cheaper, and its older, dearer entries are
        // skipped here.
        if (cost > costs_[place]) continue;
        const auto offer = [&, cost = cost, place = place](int from, float more, bool on_foot) {
            if (cost + more >= costs_[from]) return;
            costs_[from] = cost + more;
            // Describes the cheapest way found so far: one flown tile anywhere along it makes this
            // false.
            on_foot_[from] = on_foot && on_foot_[place];
            open.emplace(costs_[from], from);
        };
        if (const auto steps = steps_into_.find(place); steps != steps_into_.end()) {
            for (const Step& step : steps->second) offer(step.from, step.cost, true);
        }
        const Vec2 at = point_of(place);
        for (const Vec2 way : {Vec2{tile, 0}, Vec2{-tile, 0}, Vec2{0, tile}, Vec2{0, -tile}}) {
            const Vec2 from = at + way;
            if (!overlap(area_, Box{}.moved(from))) continue;
            const bool free = fits(from);
            const bool rides = free && is_passing(at) && is_passing(from);
            // With a flight_cost of 100, a tile costs 14 when riding, 100 through free air and 800
            // where he does not fit. Past the edge of the map, place_of() gives this same place
            // again, which the offer cannot better.
            offer(place_of(from), rides ? ride_cost : flight_cost * (free ? 1 : digging_factor), rides);
        }
    }
}

}  // namespace driftpop::pilot
