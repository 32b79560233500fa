#pragma once

#include "engine/instance.hpp"

namespace driftpop {

/// The solid top of a moving one-way platform. The platform itself touches nothing; it keeps this
/// separate piece of ground while the hero's feet are at or above its top edge.
class StandableBase {
public:
    /// The base stays until the feet are more than `slack` units below the top edge.
    explicit StandableBase(Instance& platform, double slack = 1) : platform_(platform), slack_(slack) {}

    /// Makes or removes the base by where the hero is, if there is one. Returns a base just made.
    Instance* keep(const Kind& base_kind);
    Instance& make(const Kind& base_kind);
    void remove();
    /// Puts the base where the platform is and gives it the platform's velocity.
    void follow();

    Instance* get() const { return base_.get(); }
    explicit operator bool() const { return static_cast<bool>(base_); }

private:
    Instance& platform_;
    double slack_;
    Handle<> base_;
};

}  // namespace driftpop
