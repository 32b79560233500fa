#include "engine/physics.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace driftpop {
namespace {

constexpr float gravity = 50;  // metres per second squared
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 20;
constexpr float seam_reach = 0.5 / Physics::units_per_metre;    // metres beyond a face
constexpr float corner_inset = 0.1 / Physics::units_per_metre;  // metres kept clear of a corner

bool is_static(const b2Fixture& fixture) {
    return fixture.GetBody()->GetType() == b2_staticBody;
}

/// Whether a point lies in static ground that is switched on.
class GroundAt : public b2QueryCallback {
public:
    GroundAt(const b2World& world, b2Vec2 point) : point_(point) { world.QueryAABB(this, {point, point}); }
    explicit operator bool() const { return found_; }

private:
    bool ReportFixture(b2Fixture* fixture) override {
        found_ = is_static(*fixture) && fixture->TestPoint(point_);
        return !found_;
    }

    b2Vec2 point_;
    bool found_ = false;
};

/// The point just outside the face of `ground` that `outward` leaves by, as near as can be to `near`.
b2Vec2 beyond_face(const b2Fixture& ground, b2Vec2 outward, b2Vec2 near) {
    // Every shape is an upright rectangle, whose corners 0 and 2 are its least and its greatest.
    const auto& shape = *static_cast<const b2PolygonShape*>(ground.GetShape());
    const b2Vec2 low = ground.GetBody()->GetPosition() + shape.m_vertices[0];
    const b2Vec2 high = ground.GetBody()->GetPosition() + shape.m_vertices[2];
    if (std::abs(outward.x) > std::abs(outward.y)) {
        return {outward.x < 0 ? low.x - seam_reach : high.x + seam_reach,
                std::clamp(near.y, low.y + corner_inset, high.y - corner_inset)};
    }
    return {std::clamp(near.x, low.x + corner_inset, high.x - corner_inset),
            outward.y < 0 ? low.y - seam_reach : high.y + seam_reach};
}

bool is_moving_ground(const b2Fixture& fixture) {
    return fixture.GetBody()->GetType() == b2_kinematicBody;
}

/// The top and the bottom of a fixture's rectangle, in metres.
float top_of(const b2Fixture& fixture) {
    const auto& shape = *static_cast<const b2PolygonShape*>(fixture.GetShape());
    return fixture.GetBody()->GetPosition().y + shape.m_vertices[0].y;
}

float bottom_of(const b2Fixture& fixture) {
    const auto& shape = *static_cast<const b2PolygonShape*>(fixture.GetShape());
    return fixture.GetBody()->GetPosition().y + shape.m_vertices[2].y;
}

/// Where two blocks join, each still has a face there, and a body sliding past would catch on it.
/// This drops every contact with a face that other ground covers. Moving ground that comes up level
/// with the feet of a body beside it, as a ferry does at its bank, would catch them with its side in
/// the same way and shove the body along: that contact is dropped too, and it slides in under them.
class SeamFilter : public b2ContactListener {
    void PreSolve(b2Contact* contact, const b2Manifold* /*before*/) override {
        const bool first_is_ground =
            is_static(*contact->GetFixtureA()) || is_moving_ground(*contact->GetFixtureA());
        const b2Fixture& ground = *(first_is_ground ? contact->GetFixtureA() : contact->GetFixtureB());
        const b2Fixture& actor = *(first_is_ground ? contact->GetFixtureB() : contact->GetFixtureA());
        const bool moving = is_moving_ground(ground);
        if (!is_static(ground) && !moving) return;
        if (moving && actor.GetBody()->GetType() != b2_dynamicBody) return;

        b2WorldManifold touch;
        contact->GetWorldManifold(&touch);
        const b2Vec2 outward = first_is_ground ? touch.normal : -touch.normal;
        if (moving) {
            const bool sideways = std::abs(outward.x) > std::abs(outward.y);
            if (sideways && bottom_of(actor) - top_of(ground) < seam_reach) contact->SetEnabled(false);
            return;
        }
        const b2Vec2 point = beyond_face(ground, outward, actor.GetBody()->GetWorldCenter());
        if (GroundAt(*ground.GetBody()->GetWorld(), point)) contact->SetEnabled(false);
    }
};

}  // namespace

Physics::Physics()
    : world_(std::make_unique<b2World>(b2Vec2(0, gravity))), seam_filter_(std::make_unique<SeamFilter>()) {
    world_->SetAllowSleeping(false);
    world_->SetContinuousPhysics(true);  // or a falling body sinks below a one-way platform's top
    world_->SetContactListener(seam_filter_.get());
}

Physics::~Physics() = default;

void Physics::step() {
    world_->Step(1.0F / frames_per_second, velocity_iterations, position_iterations);
}

}  // namespace driftpop
