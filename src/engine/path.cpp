/*
 * Moves a place along a chain of points by the distance covered, and finds its position by walking
 * the legs.
 */
#include "engine/path.hpp"

namespace driftpop {

PathFollower::PathFollower(const PathData& path, double speed, double phase) : speed(speed), path_(&path) {
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        length_ += distance(path.points[i - 1], path.points[i]);
    }
    covered_ = phase * length_;
}

void PathFollower::advance() {
    if (length_ <= 0) return;
    covered_ += speed;
    // Rounding down wraps both ways: on a length of 10, 12 becomes 2 and -3 becomes 7.
    covered_ -= length_ * std::floor(covered_ / length_);
}

Vec2 PathFollower::position() const {
    const auto& points = path_->points;
    double left = covered_;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double leg = distance(points[i - 1], points[i]);
        if (left <= leg) return points[i - 1] + step_toward(points[i - 1], points[i], left);
        left -= leg;
    }
    return points.empty() ? Vec2{} : points.back();
}

}  // namespace driftpop
