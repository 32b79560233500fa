#pragma once

#include "traps/hero_contact.hpp"

namespace driftpop {

/// A button in the floor. It stays down while the hero is on it, and acts once at each arrival.
class FloorButton : public Actor {
public:
    void step() override {
        const bool trodden = hero_is_on(*this);
        if (trodden && !active_) on_press();
        active_ = trodden;
        hold_frame(active_ ? 1 : 0);
    }

private:
    virtual void on_press() = 0;

    bool active_ = false;  ///< it is down
};

}  // namespace driftpop
