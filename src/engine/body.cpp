/*
 * Keeps an instance and its Box2D body in step, turning units a frame into metres a second on the
 * way in and back on the way out. `before_step` must run before the solver and `after_step` after
 * it: the first carries a position written to the instance into the solver, the second brings the
 * result back. `agreed_position_` lets them tell a written position from a solved one. A drifting
 * body has no solver body, so `after_step` adds its velocity itself.
 */
#include "engine/body.hpp"

#include <box2d/box2d.h>

#include "engine/instance.hpp"
#include "engine/physics.hpp"

namespace driftpop {
namespace {

constexpr std::uint16_t ground_bit = 1;
constexpr std::uint16_t actor_bit = 2;
constexpr float joint_strength = 999999;  // newtons, and newton metres

b2Vec2 to_metres(Vec2 units) {
    const Vec2 metres = units / Physics::units_per_metre;
    return {static_cast<float>(metres.x), static_cast<float>(metres.y)};
}

Vec2 to_units(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * Physics::units_per_metre;
}

b2BodyType solver_type(Motion motion) {
    if (motion == Motion::fixed) return b2_staticBody;
    return motion == Motion::carrying ? b2_kinematicBody : b2_dynamicBody;
}

b2Filter collision_filter(const BodyDef& def) {
    const Solidity solidity = def.motion == Motion::falling ? def.solidity : Solidity::ground;
    b2Filter filter;
    filter.categoryBits = solidity == Solidity::ground ? ground_bit : actor_bit;
    // Box2D lets two shapes collide only if each one's mask holds the other's category. Actors
    // have category 2 and mask 1, so two actors pass through each other, while ground with mask 3
    // meets both.
    filter.maskBits = solidity == Solidity::ground ? ground_bit | actor_bit : ground_bit;
    if (solidity == Solidity::ghost) filter.maskBits = 0;
    return filter;
}

void add_shape(b2Body& body, const BodyDef& def, Rect area) {
    const b2Vec2 half = to_metres(area.size() / 2);
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, to_metres(area.corner()) + half, 0);

    b2FixtureDef fixture;
    fixture.shape = &shape;
    // Box2D works out mass as density times area, and 4 * half.x * half.y is the full area, so the
    // body weighs `def.mass` whatever its size.
    fixture.density = static_cast<float>(def.mass) / (4 * half.x * half.y);
    fixture.friction = static_cast<float>(def.friction);
    fixture.restitution = static_cast<float>(def.restitution);
    fixture.filter = collision_filter(def);
    body.CreateFixture(&fixture);
}

}  // namespace

Body::Body(Physics& physics, Instance& owner, const BodyDef& def)
    : owner_(owner), motion_(def.motion), agreed_position_(owner.position()) {
    if (motion_ == Motion::drifting) return;

    b2BodyDef solid;
    solid.type = solver_type(motion_);
    solid.position = to_metres(owner.position());
    solid.fixedRotation = true;
    solid.gravityScale = static_cast<float>(def.gravity);
    solid_ = physics.world().CreateBody(&solid);

    const Box box = owner.box();
    add_shape(*solid_, def,
              def.shape.value_or(Rect{box.left - owner.x, box.top - owner.y, box.width(), box.height()}));
}

Body::~Body() {
    if (solid_) solid_->GetWorld()->DestroyBody(solid_);
}

Vec2 Body::velocity() const {
    return solid_ ? to_units(solid_->GetLinearVelocity()) / frames_per_second : drift_;
}

void Body::set_velocity(Vec2 velocity) {
    drift_ = velocity;
    if (solid_) solid_->SetLinearVelocity(to_metres(velocity * frames_per_second));
}

void Body::apply_force(Vec2 force) {
    if (solid_) solid_->ApplyForceToCenter({static_cast<float>(force.x), static_cast<float>(force.y)}, true);
}

void Body::set_gravity(double share) {
    if (solid_) solid_->SetGravityScale(static_cast<float>(share));
}

void Body::nudge(Vec2 by) {
    if (solid_) {
        // `agreed_position_` is left alone, so `before_step` sees no difference and does not undo
        // the move.
        solid_->SetTransform(solid_->GetPosition() + to_metres(by), 0);
    } else {
        owner_.move_to(owner_.position() + by);
    }
}

void Body::set_on(bool on) {
    on_ = on;
    update_presence();
}

void Body::tie_to(Body& other) {
    if (!solid_ || !other.solid_) return;
    b2FrictionJointDef joint;
    joint.Initialize(solid_, other.solid_, solid_->GetPosition());
    joint.maxForce = joint_strength;
    joint.maxTorque = joint_strength;
    // Without this Box2D would stop the two bodies from colliding with each other.
    joint.collideConnected = true;
    solid_->GetWorld()->CreateJoint(&joint);
}

// Takes every joint, also one made by another body tying itself to this one.
void Body::untie() {
    while (solid_ && solid_->GetJointList()) solid_->GetWorld()->DestroyJoint(solid_->GetJointList()->joint);
}

void Body::teleport(Vec2 to) {
    agreed_position_ = to;
    if (solid_) solid_->SetTransform(to_metres(to), 0);
}

void Body::before_step() {
    // An exact comparison is enough, since `after_step` gives both sides the very same values.
    if (owner_.position() != agreed_position_) teleport(owner_.position());
}

void Body::after_step() {
    if (!on_ || motion_ == Motion::fixed) return;
    agreed_position_ = solid_ ? to_units(solid_->GetPosition()) : owner_.position() + drift_;
    owner_.x = agreed_position_.x;
    owner_.y = agreed_position_.y;
}

void Body::update_presence() {
    // Suspended ground keeps holding up what stands on it; anything else that sleeps must stay put.
    const bool present = motion_ == Motion::fixed ? !owner_.is_removed() : owner_.is_awake();
    if (solid_) solid_->SetEnabled(on_ && present);
}

}  // namespace driftpop
