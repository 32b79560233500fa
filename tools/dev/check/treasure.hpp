#pragma once

#include <string>
#include <vector>

#include "dev/check/survey.hpp"

namespace driftpop::check {

/// What there is to win in a level.
struct Hoard {
    struct Chest {
        Vec2 at;
        int character;
        int points;

        /// A point in its cell; its position lies on the floor below.
        Vec2 seat() const { return at - Vec2{0, 1}; }
    };

    int placed_coins = 0;
    int brick_coins = 0;
    int grid_coins = 0;
    std::vector<Chest> chests;

    int coins() const { return placed_coins + brick_coins + grid_coins; }
};

Hoard hoard_of(const RoomData& room);

}  // namespace driftpop::check
