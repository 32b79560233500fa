#pragma once

#include "core/actor.hpp"

namespace driftpop {

class Hero;

/// Pans the camera back to the respawn point, lets the hero appear there and puts him back in play.
class Revival : public Actor {
public:
    void create() override;
    void on_timer(int id) override;
    void step() override;
    void on_animation_end() override;

    void start_after(int frames) { set_timer(0, frames); }

    bool char_add_hp = false;  ///< it also gives him two hearts

    /// It waits at the hero's depth and comes in front of him once the camera starts to pan.
    static constexpr int shown_depth = -20;

private:
    bool active = false;  ///< the wait is over
    Vec2 view_target_;
};

/// Something that a revival puts back as it was, so that the way on is open again.
class RestoredByRevival : public Actor {
public:
    /// Called on the awake ones as the camera starts its pan.
    virtual void restore() = 0;
};

/// Makes a revival at the hero's respawn point.
Revival& start_revival(const Hero& hero);

/// Shows an instance as the selected character's vanishing, played backwards, with its sound.
void play_arrival(Actor& effect);

namespace kind {
/// The hero's body being thrown up and vanishing.
extern const Kind& char_death;
/// Stands in for the absent or frozen hero, so that the secret zone he was in stays open.
extern const Kind& char_keep_secret;
extern const KindOf<Revival> char_respawn;
extern const KindOf<RestoredByRevival> restored_by_revival;
}  // namespace kind

}  // namespace driftpop
