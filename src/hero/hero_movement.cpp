// Running, jumping and shooting. The order of the rules matters, and reads from the top down.

#include "baked/core.hpp"
#include "baked/sounds.hpp"
#include "core/level_kinds.hpp"
#include "hero/hero.hpp"
#include "hero/kinds.hpp"

namespace driftpop {
namespace {

// The feel.
constexpr double run_speed = 1.2;     // units a frame
constexpr double jump_force = 2450;   // newtons; lifts him 51 units
constexpr double fastest_fall = 4;    // units a frame
constexpr double falling_look = 1.5;  // units a frame from which he looks as if falling
constexpr double foothold_reach = 3;  // units above the ground from which he can take off
constexpr int take_off_frames = 5;
constexpr int frames_before_shot = 10;
constexpr int attack_frames = 20;
constexpr int steps_between_puffs = 7;

/// A puff that moves with its body and plays once.
class Dust : public Actor {
public:
    void step() override { body().set_velocity({speedx, speedy}); }
    void on_animation_end() override { remove(); }

    double speedx = 0;  ///< units a frame
    double speedy = 0;
};

constexpr KindOf<Dust> char_smoke{"char_smoke",
                                  {.picture = &pic::spr_char_smoke, .depth = 20, .body = drifting_body}};
constexpr KindOf<OneShot> char_smoke_jump{"char_smoke_jump",
                                          {.picture = &pic::spr_char_smoke_jump, .depth = 19}};

bool is_solid(const Instance& ground) {
    return ground.body().is_on();
}

/// Ground that never carries him sideways.
bool is_still(const Instance& ground) {
    return is_solid(ground) && ground.kind().has(trait::static_ground);
}

/// The line so far under his feet.
Probe sole(const Box& box, double below) {
    return across(box.left + 1, box.right, box.bottom + below);
}

}  // namespace

void Hero::move_by_input() {
    run(-1);
    run(+1);
    choose_ground_picture();
    ride_moving_ground();
    try_jump();
    fall_and_land();
    try_shot();
}

bool Hero::holds(int direction) const {
    const Globals& g = globals();
    return controls().held(direction < 0 ? left_key : right_key) ||
           controls().pad_held(g.gamepad_num, direction < 0 ? g.gamepad_left : g.gamepad_right);
}

void Hero::run(int direction) {
    if (!holds(direction)) return;
    const Box b = box();
    const Probe side = upright(direction < 0 ? b.left : b.right, b.top, b.bottom - 1);
    if (room().find(kind::block, side, is_solid)) return;

    if (room().meets(kind::block, across(b.left, b.right, b.bottom + 1))) {
        if (attack) return;
        const bool passing_through = room().meets(kind::block, side);
        if (!passing_through && ++smoke_count == steps_between_puffs) {
            smoke_count = 0;
            room().spawn(char_smoke, {x - 6 * facing(), y}).speedy = -0.2;
        }
    }
    body().nudge({run_speed * direction, 0});
    face(direction);
}

void Hero::choose_ground_picture() {
    if (attack) return;
    const Box b = box();
    if (holds(-1) || holds(+1)) {
        if (!jump) picture = globals().char_spr_run;
    } else if (room().meets(kind::block, across(b.left - 1, b.right + 1, b.bottom))) {
        picture = globals().char_spr_idle;
    }
}

/// He has no friction of his own, so a joint makes moving ground carry him. Ground that never carries
/// him sideways holds him still instead, as friction would, wherever it is under his feet: at a bank
/// where a ferry docks against them he stays on the bank, and a push that he took there, such as the
/// ferry's end brushing his feet, does not slide him on.
void Hero::ride_moving_ground() {
    const bool on_still_ground = room().find(kind::block, sole(box(), 0), is_still) != nullptr;
    const bool still_under_him = !on_still_ground && ridden_ && ridden_->is_awake() && is_solid(*ridden_) &&
                                 sole(box(), 2).meets(*ridden_);
    if (!still_under_him) leave_moving_ground();
    if (on_still_ground) {
        body().set_velocity_x(0);
        return;
    }
    // A joint made on the way up would end the jump there and then.
    if (riding_ || (jump && body().velocity().y < 0)) return;

    Instance* ground = room().find(kind::block, sole(box(), 0), is_solid);
    if (!ground) return;
    body().tie_to(ground->body());
    ridden_ = ground;
    riding_ = true;
}

void Hero::leave_moving_ground() {
    if (!riding_) return;
    riding_ = false;
    ridden_ = {};
    body().untie();
    body().set_velocity_x(0);
}

void Hero::try_jump() {
    const bool asked =
        controls().pressed(jump_key) || controls().pad_pressed(globals().gamepad_num, globals().gamepad_jump);
    if (!asked || jump || attack || !room().meets(kind::block, sole(box(), foothold_reach))) return;
    body().set_velocity_x(0);
    launch(jump_force);
    room().spawn(char_smoke_jump, {x, y - 1});
    play(snd::s_bouble_jump, 10);
}

void Hero::launch(double force) {
    leave_moving_ground();
    body().set_velocity_y(0);
    body().apply_force({0, -force});
    jump = true;
    jump_bug = true;
    set_timer(take_off_timer, take_off_frames);
    picture = globals().char_spr_jump_up;
}

void Hero::fall_and_land() {
    if (body().velocity().y > fastest_fall) body().set_velocity_y(fastest_fall);
    const double fall = body().velocity().y;
    if (fall > falling_look && jump && !attack) picture = globals().char_spr_jump_down;
    if (jump_bug) return;

    const Box b = box();
    if (room().meets(kind::block, across(b.left, b.right, b.bottom + foothold_reach))) {
        jump = false;
    } else if (!attack && greater(fall, 0)) {
        picture = fall > falling_look ? globals().char_spr_jump_down : globals().char_spr_jump_up;
    }
}

void Hero::try_shot() {
    const bool asked = controls().pressed(shoot_key) ||
                       controls().pad_pressed(globals().gamepad_num, globals().gamepad_shot);
    if (!asked || attack) return;
    attack = true;
    picture = globals().char_spr_attack;
    image_index = 0;
    set_timer(shot_timer, frames_before_shot);
    set_timer(attack_timer, attack_frames);
}

void add_dust(Catalog& catalog) {
    catalog.add(char_smoke, char_smoke_jump);
}

}  // namespace driftpop
