// The order of a frame.

#include <utility>

#include "engine/canvas.hpp"
#include "engine/engine.hpp"
#include "engine/room.hpp"

namespace driftpop {

/// An instance made during a phase takes part from the next phase on.
void Room::for_each_awake(auto handler) {
    // A copy, because handlers may spawn, wake or remove and so change the awake list. A handler
    // must not start another phase, which would overwrite the list being walked.
    phase_members_ = population_.awake();
    for (Instance* instance : phase_members_) {
        if (instance->is_awake()) handler(*instance);
    }
}

// Each phase finishes for all instances before the next begins. Input comes before the steps,
// movement after them, and drawing last, so the picture shows where this frame's steps and physics
// have led.
void Room::run_frame(const Input& input, DrawList* picture) {
    ++frame_;
    for (const AsyncResult& result : input.results) {
        for_each_awake([&](Instance& instance) { instance.on_result(result); });
    }
    if (takes_input) deliver_pointer_events();
    // takes_input is read again, so a pointer handler that turns it off also holds back this
    // frame's back key.
    if (takes_input && engine_.controls().pressed(back_key)) {
        for_each_awake([](Instance& instance) { instance.on_back_key(); });
    }

    for_each_awake([](Instance& instance) { instance.begin_step(); });
    for_each_awake([](Instance& instance) {
        if (instance.timers_.any_running()) instance.count_timers();
    });
    for_each_awake([](Instance& instance) { instance.step(); });
    for_each_awake([](Instance& instance) {
        if (instance.picture) instance.advance_animation();
    });
    move_everything();
    draw(picture);
    // Freed only here, so pointers held by the phases stay valid through the frame. phase_members_
    // may keep dead ones, and is refilled before it is next read.
    population_.free_removed();
}

void Room::deliver_pointer_events() {
    if (!any_tappable_) return;
    const Controls& controls = engine_.controls();
    // Taken once, so a handler that moves the view does not shift the point for later instances.
    const Probe point = pointer();
    for_each_awake([&](Instance& instance) {
        if (!instance.kind().def().tappable) return;
        // When the pointer is gone, `under` is false everywhere, and an instance that was under it
        // gets its leave event.
        const bool under = controls.has_pointer() && point.meets(instance);
        const bool was_under = std::exchange(instance.under_pointer_, under);
        if (under && !was_under) instance.on_pointer_enter();
        if (!under && was_under) instance.on_pointer_leave();
        if (under && controls.pointer_released()) instance.on_tap();
    });
}

void Room::move_everything() {
    // No handler runs here, so the list cannot change under the loops.
    const Population::List& awake = population_.awake();
    for (Instance* instance : awake) {
        if (instance->path) {
            instance->path->advance();
            instance->move_to(instance->path->position());
        }
        // Comes after the path has moved the instance, so the body starts from the new position.
        if (instance->body_) instance->body_->before_step();
    }
    for (Layer& layer : layers_) layer.offset = layer.offset + layer.drift;

    // Paths and layer drift have already advanced: pausing holds back only the physics step and
    // what follows it.
    if (physics_.paused) return;
    physics_.step();
    for (Instance* instance : awake) {
        if (instance->body_) instance->body_->after_step();
    }
}

/// Back to front, and then whatever the pass itself has made, which would else miss its first frame.
void Room::draw_pass(auto handler) {
    const Population::List& everyone = population_.all();
    // With 40 instances before the pass, one made during it has index 40. The size is read afresh
    // each round, so instances made by those new ones are reached as well.
    std::size_t next_new = everyone.size();
    for (Instance* instance : phase_members_) {
        if (instance->is_awake()) handler(*instance);
    }
    for (; next_new < everyone.size(); ++next_new) {
        phase_members_.push_back(everyone[next_new]);
        if (everyone[next_new]->is_awake()) handler(*everyone[next_new]);
    }
}

void Room::draw(DrawList* picture) {
    const Vec2 overlay_size = engine_.overlay_size;
    if (picture) {
        picture->view = view;
        picture->overlay_size = overlay_size;
        picture->room.clear();
        picture->overlay.clear();
    }
    // The order is fixed for the whole frame; a depth changed by a draw handler counts from the
    // next one.
    phase_members_ = population_.by_depth();

    Canvas scene(picture ? &picture->room : nullptr, view, frame_);
    // Without a picture no layer is drawn, but the draw handlers still run.
    auto next_layer = picture ? layers_.begin() : layers_.end();
    const auto draw_layers_down_to = [&](std::optional<int> depth) {
        // With layers at 100, 50 and 0, an instance at 50 first brings out 100 and 50, so a layer
        // of equal depth lies behind it. No depth means all that are left.
        for (; next_layer != layers_.end() && (!depth || next_layer->data->depth >= *depth); ++next_layer) {
            if (next_layer->visible && next_layer->data->drawn_by_room) scene.layer(*next_layer);
        }
    };
    draw_pass([&](Instance& instance) {
        draw_layers_down_to(instance.depth);
        if (instance.visible) instance.draw(scene);
    });
    draw_layers_down_to(std::nullopt);
    draw_pass([&](Instance& instance) {
        if (instance.visible) instance.draw_end(scene);
    });

    Canvas overlay(picture ? &picture->overlay : nullptr, {0, 0, overlay_size.x, overlay_size.y}, frame_);
    // `visible` is not asked here, so a hidden instance can still draw on the overlay.
    draw_pass([&](Instance& instance) { instance.draw_overlay(overlay); });
    draw_pass([&](Instance& instance) { instance.draw_late_overlay(overlay); });
}

}  // namespace driftpop
