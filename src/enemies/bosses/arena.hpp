#pragma once

#include "core/actor.hpp"
#include "core/music.hpp"

/// What surrounds every boss fight: the trigger, the gates, the overlay and the final blast.
namespace driftpop {

/// The boss as a room places it. It waits unseen for the hero, closes the arena behind him and
/// appears. Each boss adds the rest of its introduction and ends it by making its hub state.
class ArenaTrigger : public Actor {
public:
    /// `area` is relative to the trigger.
    ArenaTrigger(const Box& area, int hit_points) : area_(area), hit_points_(hit_points) {}

    void create() override;
    void on_timer(int id) override;
    void step() override;

protected:
    static constexpr int appearance_timer = 0;
    static constexpr int first_free_timer = 1;

private:
    Box area_;
    int hit_points_;
};

/// The introduction of a flying boss: it appears, hovers in place for a while, and starts to fight.
class FlyingEntrance : public ArenaTrigger {
public:
    struct Constants {
        Box area;
        int hit_points;
        void (*reset_cycle)(Globals& globals);  ///< the boss's own counters
        const Picture* hovering;
        int hovering_frames;
        SetGain song_gain;
        const Kind* hub;
        Vec2 hub_offset;
    };

    explicit FlyingEntrance(const Constants& row) : ArenaTrigger(row.area, row.hit_points), row_(row) {}

    void create() override;
    void on_timer(int id) override;
    void on_animation_end() override;

private:
    static constexpr int hand_over_timer = first_free_timer;

    const Constants& row_;
};

/// Takes the health bar away and sets off the blast that leaves the star and opens the gates.
void clear_arena(Room& room, Vec2 blast_at);

}  // namespace driftpop
