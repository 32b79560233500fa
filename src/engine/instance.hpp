#pragma once

#include <memory>
#include <optional>

#include "engine/body.hpp"
#include "engine/draw_list.hpp"
#include "engine/kind.hpp"
#include "engine/path.hpp"
#include "engine/timers.hpp"

namespace driftpop {

class Canvas;
class Room;
struct AsyncResult;

/// One thing in a room. A family's class overrides the handlers that it needs. Its constructor only
/// takes its row's constants; the room, the position and the body are there from `create` on.
class Instance {
public:
    Instance();
    virtual ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // The handlers, in the order of a frame.

    /// Runs at once, before the creator writes any field.
    virtual void create() {}
    virtual void on_result(const AsyncResult& /*result*/) {}
    virtual void on_pointer_enter() {}
    virtual void on_pointer_leave() {}
    /// The pointer was let go over its box.
    virtual void on_tap() {}
    virtual void on_back_key() {}
    virtual void begin_step() {}
    virtual void on_timer(int /*id*/) {}
    virtual void step() {}
    /// After the wrap, in either direction.
    virtual void on_animation_end() {}
    /// In room coordinates; skipped while hidden. By default its picture.
    virtual void draw(Canvas& canvas);
    /// The same, after every instance's `draw`.
    virtual void draw_end(Canvas& /*canvas*/) {}
    /// In overlay pixels; also while hidden.
    virtual void draw_overlay(Canvas& /*canvas*/) {}
    virtual void draw_late_overlay(Canvas& /*canvas*/) {}
    /// Runs at `remove`, but not when the room is left.
    virtual void on_remove() {}

    const Kind& kind() const { return *kind_; }
    Room& room() const { return *room_; }

    Vec2 position() const { return {x, y}; }
    void move_to(Vec2 to);
    /// +1 or -1, the sign of the horizontal scale.
    int facing() const { return scale.x < 0 ? -1 : 1; }
    void face(int direction) { scale.x = direction < 0 ? -std::abs(scale.x) : std::abs(scale.x); }
    /// The collision box in the room, scaled and turned as the picture is.
    Box box() const {
        const Box& own = kind_box_ ? *kind_box_ : (picture ? picture->box : point_box);
        if (angle != 0 || scale.x < 0 || scale.y < 0) return transformed(own);
        if (scale == Vec2{1, 1}) return own.moved(position());
        // Stretched ground is what contact tests look at most, so it is spared the general case.
        return Box{own.left * scale.x, own.top * scale.y, (own.right + 1) * scale.x - 1,
                   (own.bottom + 1) * scale.y - 1}
            .moved(position());
    }

    bool has_body() const { return body_ != nullptr; }
    Body& body() const { return *body_; }

    /// Rings `on_timer(id)` after that many frames; 0 stops it. Ids lie below `Timers::count`.
    void set_timer(int id, int frames);
    int timer(int id) const { return timers_.left(id); }

    /// The whole frame of the picture that is shown.
    int frame() const;
    /// Shows a picture from a given frame on. Assigning `picture` keeps the frame index instead.
    void animate(const Picture& shown, double from = 0, double speed = 1);
    /// Stops the animation on a frame.
    void hold_frame(double index);

    /// Its scale, angle and opacity.
    Style style() const { return {.scale = scale, .angle = angle, .alpha = alpha}; }
    void draw_self(Canvas& canvas, const Style& with) const;
    void draw_self(Canvas& canvas) const { draw_self(canvas, style()); }
    void draw_white(Canvas& canvas) const;
    void draw_faded(Canvas& canvas, double opacity) const;

    /// Follows the room's path of that name from now on. Without such a path it stays where it is.
    void follow_path(std::string_view name, double speed, double phase);

    /// Neither suspended nor removed. Only an awake instance runs handlers and is found.
    bool is_awake() const { return state_ == State::awake; }
    bool is_removed() const { return state_ == State::removed; }
    void suspend();
    void wake();
    /// Takes it out of the room at once. It is freed after the frame, so the running handler may go on.
    void remove();

    double x = 0;
    double y = 0;
    Vec2 scale{1, 1};
    double angle = 0;  ///< degrees clockwise
    double alpha = 1;
    int depth = 0;
    bool visible = true;
    const Picture* picture = nullptr;
    double image_index = 0;  ///< the picture's frame, with a fraction
    double image_speed = 1;  ///< multiplies the picture's own speed; negative plays backwards
    std::optional<PathFollower> path;

private:
    friend class Population;
    friend class Room;
    template <class>
    friend class Handle;

    enum class State { awake, suspended, removed };
    static constexpr Box point_box{};

    Box transformed(const Box& own) const;
    void set_state(State state);
    void count_timers();
    void advance_animation();  ///< it must have a picture

    State state_ = State::awake;
    bool under_pointer_ = false;
    const Box* kind_box_ = nullptr;
    std::unique_ptr<Body> body_;
    const Kind* kind_ = nullptr;
    Room* room_ = nullptr;
    int serial_ = 0;                     ///< counts up in creation order
    std::shared_ptr<Instance*> anchor_;  ///< what handles hold; emptied at removal
    Timers timers_;
};

/// A reference to an instance that may be kept from frame to frame. It goes empty when the instance
/// is removed, but not when it is suspended.
template <class T = Instance>
class Handle {
public:
    Handle() = default;
    Handle(T* instance) : anchor_(instance ? instance->anchor_ : nullptr) {}
    Handle(T& instance) : Handle(&instance) {}

    T* get() const { return anchor_ ? static_cast<T*>(*anchor_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<Instance*> anchor_;
};

}  // namespace driftpop
