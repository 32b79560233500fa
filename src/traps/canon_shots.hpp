#pragma once

#include "hero/hazard.hpp"

namespace driftpop {

/// A fire ball that flies straight until it meets a wall, another sort of hazard or the hero.
class CanonShot : public Hazard {
public:
    struct Constants {
        Vec2 axis;
        Vec2 burst_offset;  ///< of the bursts at a wall and at the hero
    };

    explicit CanonShot(const Constants& row) : row_(row) {}
    void create() override;
    void on_timer(int /*id*/) override { pass_thought = true; }
    void step() override;

    double speed = 0;  ///< units a frame along its axis

private:
    void burst(Vec2 at, int burst_depth);

    const Constants& row_;
    bool pass_thought = false;  ///< it is clear of its canon, so walls and hazards stop it
};

namespace kind {
extern const KindOf<CanonShot> trap_fire_ball;   ///< flies left or right
extern const KindOf<CanonShot> trap_fire_ball1;  ///< flies up or down
}  // namespace kind

}  // namespace driftpop
