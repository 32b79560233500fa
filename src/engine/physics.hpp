#pragma once

#include <memory>

class b2World;
class b2ContactListener;

namespace driftpop {

constexpr int frames_per_second = 60;

/// A room's rigid-body world.
class Physics {
public:
    static constexpr double units_per_metre = 10;

    Physics();
    ~Physics();

    /// Advances by one frame.
    void step();
    b2World& world() { return *world_; }

    /// While it is set, every body keeps its place and velocity.
    bool paused = false;

private:
    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2ContactListener> seam_filter_;
};

}  // namespace driftpop
