#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// The hero's weapon. It flies straight ahead, traps what it meets, and soon turns into a floating bouble.
class BoubleShot : public Actor {
public:
    void create() override;
    void on_timer(int id) override;
    void step() override;
    void on_animation_end() override;

    double speed = 0;  ///< units a frame to the right, set by the hero
};

/// A bouble that rises slowly, empty or with a captive, until it bursts. The hero can bounce on it.
/// There is only ever one: every new bouble bursts the others.
class FloatingBouble : public Actor {
public:
    void create() override;
    void on_timer(int id) override;
    void step() override;
    void on_animation_end() override;

    bool delete_ = false;  ///< asks it to burst in its next step

protected:
    virtual void burst();
};

namespace kind {
extern const KindOf<BoubleShot> obj_bouble;
/// The empty floating bouble, and the parent of those that hold an enemy or a boss.
extern const KindOf<FloatingBouble> obj_bouble_big;
}  // namespace kind

/// Replaces a shot or a floating bouble by its burst, at once and with no other consequence.
void burst_bouble(Instance& bouble);

}  // namespace driftpop
