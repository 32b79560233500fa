/*
 * Turns a path table into a list of points joined by straight pieces. Points are gathered first,
 * then replaced by a circle if there is a radius, then rounded, then closed, and finally freed of
 * neighbouring duplicates. Rounding must come before closing because it wraps from the last corner
 * to the first by itself.
 */
#include "engine/loader/paths.hpp"

namespace driftpop::loader {
namespace {

constexpr int circle_pieces = 48;
constexpr int corner_pieces = 6;

/// Clockwise from the rightmost point.
std::vector<Vec2> circle_points(Vec2 centre, double radius) {
    std::vector<Vec2> points;
    points.reserve(circle_pieces);
    for (int i = 0; i < circle_pieces; ++i) {
        points.push_back(centre + polar(360.0 * i / circle_pieces, radius));
    }
    return points;
}

/// Each bend starts `reach` before its corner and ends as far after it, or half way to the next.
std::vector<Vec2> rounded(const std::vector<Vec2>& corners, double reach, bool closed) {
    const std::size_t count = corners.size();
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        // The ends of an open path stay sharp, so the wrapped neighbours below matter only for
        // closed ones.
        if (!closed && (i == 0 || i + 1 == count)) {
            points.push_back(corner);
            continue;
        }
        const auto arm = [&](Vec2 to) {
            // Stopping half way keeps two bends on one side from overlapping: with a reach of 10
            // and corners 12 apart, each takes 6.
            return step_toward(corner, to, std::min(reach, distance(corner, to) / 2));
        };
        const Vec2 in = arm(corners[(i + count - 1) % count]);
        const Vec2 out = arm(corners[(i + 1) % count]);
        for (int piece = 0; piece <= corner_pieces; ++piece) {
            const double t = 1.0 * piece / corner_pieces;
            // A quadratic curve with the corner as its control point, written as offsets from that
            // corner. At t = 0.5 it passes through the corner plus a quarter of each arm.
            points.push_back(corner + in * ((1 - t) * (1 - t)) + out * (t * t));
        }
    }
    return points;
}

}  // namespace

PathData read_path(Value table) {
    table.allow({"name", "points", "cells", "closed", "round", "radius"});
    std::vector<Vec2> points;
    // Entries under `points` come before those under `cells`, whatever their order in the table.
    for (const Value point : table.tuples("points")) points.push_back(point.point());
    for (const Value at : table.tuples("cells")) points.push_back((at.point() + Vec2{0.5, 0.5}) * cell);

    bool closed = table.flag("closed");
    if (const auto radius = table.find("radius")) {
        if (points.size() != 1) radius->fail("a circle has one point, its centre");
        points = circle_points(points.front(), radius->number());
        closed = true;
    }
    if (const auto reach = table.find("round")) points = rounded(points, reach->number(), closed);
    if (closed && !points.empty()) points.push_back(points.front());
    // Bends that meet half way share a point, which is dropped here. A closed path of one point
    // becomes two equal ones, shrinks back to one and is refused below.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) table.fail("a path needs two different points");
    return {table["name"].text(), std::move(points)};
}

}  // namespace driftpop::loader
