#pragma once

#include <optional>

#include "hero/hazard.hpp"

namespace driftpop {

/// What a boss fires. It flies straight on and bursts on ground, on the hero and perhaps on water,
/// once for each of these that it meets in the same step.
class BossShot : public Hazard {
public:
    enum class Water { ignored, within_reach, touching_box };

    struct Constants {
        const Sound* sound;
        int priority;
        const Kind* burst;
        std::optional<int> burst_depth;  ///< else just in front of the shot
        double reach;                    ///< units from its centre at which ground ends it
        Vec2 velocity;                   ///< unless its creator gives it another
        Water water = Water::ignored;
        bool passes_arena_platforms = false;
        bool hero_and_ground_burst_once = false;
        const Picture* grown = nullptr;  ///< shown after its first animation
    };

    explicit BossShot(const Constants& row) : speedx(row.velocity.x), speedy(row.velocity.y), row_(row) {}

    void create() override { play(*row_.sound, row_.priority); }
    void step() override;
    void on_animation_end() override;

    void launch(Vec2 velocity) {
        speedx = velocity.x;
        speedy = velocity.y;
    }

private:
    bool meets_ground() const;
    bool meets_water() const;

    double speedx;  ///< units a frame
    double speedy;
    const Constants& row_;
};

inline constexpr KindDef boss_shot{.parent = &kind::trap_spine, .body = drifting_body};

}  // namespace driftpop
