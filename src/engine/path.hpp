#pragma once

#include "engine/room_data.hpp"

namespace driftpop {

/// A place on a path that moves along it and starts over at either end.
class PathFollower {
public:
    /// `phase` is the share of the path's length already covered.
    PathFollower(const PathData& path, double speed, double phase);

    void advance();
    Vec2 position() const;

    double speed;  ///< units a frame; negative runs backwards

private:
    const PathData* path_;
    double length_ = 0;
    double covered_ = 0;
};

}  // namespace driftpop
