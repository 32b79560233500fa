#pragma once

#include "hero/enemy.hpp"

/// What the enemies of the levels share: their bodies, their defeat and their idling.
namespace driftpop {

constexpr int voice_priority = 50;  ///< of the sounds that enemies make
constexpr int shot_priority = 10;   ///< of the sounds of what they shoot

constexpr Rect creature_shape{-6, -14, 12, 14};
/// Slides without friction, at the speed that is written into it.
constexpr BodyDef walker_body{
    .motion = Motion::falling, .shape = creature_shape, .mass = 1.85, .friction = 0};
/// Grips the ground, so that it stays where it lands. The jumps' forces are tuned to its mass.
constexpr BodyDef jumper_body{.motion = Motion::falling, .shape = creature_shape, .mass = 1.86};

/// An enemy that ends in a white flash and a pop when it is stomped or struck.
class Creature : public Enemy {
public:
    /// Which way the white picture of its defeat looks.
    enum class Flash { faces_right, keeps_facing };

    /// What is seen of it when it is beaten.
    struct Defeat {
        const Picture* caught;
        Flash flash = Flash::keeps_facing;
        Vec2 burst_offset{0, -8};
        Vec2 capture_offset{0, -8};
    };

    explicit Creature(const Defeat& defeat);

protected:
    /// Turns it into the defeat burst if `flip` is set. The caller's step still runs to its end.
    void burst_if_defeated();

private:
    Flash flash_;
    Vec2 burst_offset_;
};

/// An idle animation that plays twice and then rests.
class Fidget {
public:
    /// When its timer rings, the owner lets the animation play again.
    Fidget(int timer, int rest_frames) : timer_(timer), rest_frames_(rest_frames) {}

    void rest(Instance& owner, int frames);
    /// To be called at the end of each loop.
    void count_loop(Instance& owner);

private:
    int timer_;
    int rest_frames_;
    int animation_count = 0;
};

/// What the ordinary enemies' rows start from.
constexpr KindDef enemy_def{.parent = &kind::obj_dog};
constexpr KindDef placed_enemy = enemy_def.with(trait::placeable);

}  // namespace driftpop
