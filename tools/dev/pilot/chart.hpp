#pragma once

#include <unordered_map>

#include "dev/pilot/model.hpp"

namespace driftpop::pilot {

/// For each place, about how many frames it takes from there to a goal, by the moves of the model.
/// Where those find no way, the chart lets him fly at a great price, so every place has a slope.
class Chart {
public:
    static constexpr float unreachable = 1e7;

    /// Only ground within `area` is looked at. `flight_cost` is in frames a tile.
    Chart(const Survey& survey, const Target& goal, const Box& area, float flight_cost);

    /// For feet at that point.
    float cost(Vec2 at) const;
    /// Whether moves alone lead from there to the goal.
    bool knows_way(Vec2 at) const { return on_foot_[place_of(at)]; }

private:
    struct Step {
        int from;
        float cost;
    };

    /// A place is a corner of the tiles: the middle of his feet.
    int place_of(Vec2 at) const;
    Vec2 point_of(int place) const;
    bool fits(Vec2 at) const;
    bool is_foothold(Vec2 at) const;
    void add_steps(int from, const Figure& figure, double reluctance, int depth);
    void spread(float flight_cost);

    const Survey& survey_;
    Model model_;
    int columns_;
    Box area_;
    std::vector<float> costs_;
    std::vector<bool> on_foot_;
    std::unordered_map<int, std::vector<Step>> steps_into_;
};

}  // namespace driftpop::pilot
