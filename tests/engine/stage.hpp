/*
 * Sets up a bare engine whose instances record which handlers ran. A Stage wraps the RoomData it
 * is given in a loader and enters that room at once; the test then sets input, calls run and reads
 * the spies' logs. Through react a test can act in the middle of a handler.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/engine.hpp"

/// The engine alone, with kinds of the tests' own.
namespace driftpop::stage {

/// Writes down each handler that runs, and runs the test's reaction to it.
class Spy : public Instance {
public:
    void create() override { note("create"); }
    void on_result(const AsyncResult& /*result*/) override { note("result"); }
    void on_pointer_enter() override { note("enter"); }
    void on_pointer_leave() override { note("leave"); }
    void on_tap() override { note("tap"); }
    void on_back_key() override { note("back"); }
    void begin_step() override { note("begin"); }
    void on_timer(int id) override { note("timer" + std::to_string(id)); }
    void step() override { note("step"); }
    void on_animation_end() override { note("end"); }
    void draw(Canvas& canvas) override {
        draw_self(canvas);
        note("draw");
    }
    void draw_end(Canvas& /*canvas*/) override { note("draw_end"); }
    void draw_overlay(Canvas& /*canvas*/) override { note("overlay"); }
    void draw_late_overlay(Canvas& /*canvas*/) override { note("late"); }
    void on_remove() override { note("remove"); }

    // Each name in the log has a space on both sides, so asking for draw does not match draw_end.
    bool saw(const std::string& event) const { return seen.find(' ' + event + ' ') != std::string::npos; }

    std::string seen = " ";
    std::function<void(const std::string&)> react;

private:
    void note(const std::string& event) {
        seen += event + ' ';
        // The event is logged first, so a reaction already finds it in seen. An empty react must
        // be skipped, as calling it would throw.
        if (react) react(event);
    }
};

// Two frames of 4 by 4: the left column, then the right one.
inline constexpr std::uint8_t bar_pixels[] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                              0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
inline constexpr Picture bar{"bar", 4, 4, 2, {}, 0.5, {0, 0, 3, 3}, Shape::pixels, bar_pixels};

inline constexpr KindOf<Spy> spy{"spy", {.picture = &bar}};
inline constexpr KindOf<Spy> child{"child", {.parent = &spy, .picture = &bar}};

class Stage : public Engine {
public:
    // The loader ignores the name it is asked for and hands out the same shared room each time.
    explicit Stage(RoomData data = {.name = "stage", .size = {1000, 1000}})
        : Engine([shared = std::make_shared<const RoomData>(std::move(data))](
                     const std::string&) { return shared; },
                 {}, 1) {
        enter("stage");
    }

    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) frame(input);
    }

    Input input;
};

}  // namespace driftpop::stage
