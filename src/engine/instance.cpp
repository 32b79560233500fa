/*
 * Moves, animates, draws and retires one thing in a room. Suspending, waking and removing all go
 * through set_state, which informs the body and the room's population. Removal also empties the
 * anchor that handles share, so they read as empty while the object itself still exists.
 */
#include "engine/instance.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/reals.hpp"
#include "engine/room.hpp"

namespace driftpop {

Instance::Instance() : anchor_(std::make_shared<Instance*>(this)) {}

Instance::~Instance() {
    *anchor_ = nullptr;
}

void Instance::draw(Canvas& canvas) {
    draw_self(canvas);
}

void Instance::move_to(Vec2 to) {
    x = to.x;
    y = to.y;
    if (body_) body_->teleport(to);
}

Box Instance::transformed(const Box& own) const {
    // Scaling acts on the area that the box covers, which ends one unit past its last pixel.
    Vec2 a{own.left * scale.x, own.top * scale.y};
    Vec2 b{(own.right + 1) * scale.x, (own.bottom + 1) * scale.y};
    Vec2 c{a.x, b.y};
    Vec2 d{b.x, a.y};
    if (angle != 0) {
        for (Vec2* corner : {&a, &b, &c, &d}) *corner = turned(*corner, angle);
    }
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    // Taking one off the far edges makes them inclusive again: 0 to 15 at scale -1 spans -16 to 0
    // here and becomes -16 to -1, still 16 wide.
    return Box{left, top, right - 1, bottom - 1}.moved(position());
}

void Instance::set_timer(int id, int frames) {
    timers_.set(id, frames, room_->frame());
}

void Instance::count_timers() {
    // The state is tested before each id, so a handler that suspends or removes the instance
    // leaves the remaining timers uncounted for this frame.
    for (int id = 0; id < Timers::count && timers_.any_running() && is_awake(); ++id) {
        if (timers_.count_down(id, room_->frame())) on_timer(id);
    }
}

int Instance::frame() const {
    if (!picture) return 0;
    const int whole = static_cast<int>(std::floor(image_index + real_tolerance)) % picture->frames;
    // The remainder of a negative index is negative or zero: with 4 frames, -1 becomes 3.
    return whole < 0 ? whole + picture->frames : whole;
}

void Instance::animate(const Picture& shown, double from, double speed) {
    picture = &shown;
    image_index = from;
    image_speed = speed;
}

void Instance::hold_frame(double index) {
    image_index = index;
    image_speed = 0;
}

void Instance::advance_animation() {
    const double advance = picture->speed * image_speed;
    if (advance == 0) return;
    image_index += advance;
    if (at_least(image_index, 0) && less(image_index, picture->frames)) return;
    // Keeps the fraction in both directions: with 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5.
    image_index -= picture->frames * std::floor((image_index + real_tolerance) / picture->frames);
    on_animation_end();
}

void Instance::draw_self(Canvas& canvas, const Style& with) const {
    if (picture && canvas.is_recording()) canvas.picture(*picture, frame(), position(), with);
}

void Instance::draw_white(Canvas& canvas) const {
    Style white = style();
    white.shader_white = true;
    draw_self(canvas, white);
}

void Instance::draw_faded(Canvas& canvas, double opacity) const {
    Style faded = style();
    faded.alpha = opacity;
    draw_self(canvas, faded);
}

void Instance::follow_path(std::string_view name, double speed, double phase) {
    const auto& paths = room_->data().paths;
    const auto found = std::ranges::find(paths, name, &PathData::name);
    if (found == paths.end()) return;
    path.emplace(*found, speed, phase);
    move_to(path->position());
}

void Instance::suspend() {
    if (state_ == State::awake) set_state(State::suspended);
}

void Instance::wake() {
    if (state_ == State::suspended) set_state(State::awake);
}

void Instance::remove() {
    if (is_removed()) return;
    *anchor_ = nullptr;
    // Set before on_remove, so that a remove() called from that handler returns at once.
    set_state(State::removed);
    on_remove();
}

void Instance::set_state(State state) {
    state_ = state;
    if (body_) body_->update_presence();
    room_->population_.note_change(*this);
}

}  // namespace driftpop
