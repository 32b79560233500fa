#pragma once

#include "dev/pilot/moves.hpp"
#include "dev/pilot/survey.hpp"

namespace driftpop::pilot {

/// The hero in the model.
struct Figure {
    Vec2 at;
    double fall = 0;  ///< units a frame, downward
    int facing = 1;
    bool on_ground = true;
    int frames = 0;  ///< since the model's start
    bool touched_goal = false;
    bool doomed = false;      ///< he has met water or spikes
    bool endangered = false;  ///< he has met something that may be elsewhere by then
};

/// A rough copy of the hero's movement, a thousand times cheaper than the game. It only tells the
/// search what to try first; the game has the last word.
class Model {
public:
    /// Without time: all passing ground is always there, and nothing else moves.
    Model(const Survey& survey, const Target& goal);
    /// From the hero's present state, among the things that move near him.
    Model(Survey& survey, const Target& goal, const Watch& hero);

    Figure after(Figure figure, const Move& move) const;
    /// Whether a walker that he could stomp is on his floor, close enough to bar his way.
    bool is_beside_prey(Vec2 at) const;

private:
    const std::vector<Feature>& movers(int frames) const;
    void run(Figure& figure, int direction) const;
    /// Gives the velocity of the ground that he ends on.
    Vec2 rise_or_fall(Figure& figure, bool takes_passing_ground) const;
    bool meet_movers(Figure& figure) const;

    const Terrain& terrain_;
    const Terrain* passing_ground_ = nullptr;
    Target goal_;
    std::vector<std::vector<Feature>> ticks_;
};

}  // namespace driftpop::pilot
