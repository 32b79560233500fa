/*
 * Short-lived effects that remove themselves when they are done, and two drawing helpers that an
 * instance's owner calls in place of its plain drawing. The helpers and the screen flash count
 * draw calls, not time, so they stand still while nothing draws them.
 */
#include "core/effects.hpp"

#include "core/kinds.hpp"

namespace driftpop {
namespace {

class CameraJitter : public Actor {
public:
    struct Constants {
        int frames;
        bool stops_camera;
    };

    explicit CameraJitter(const Constants& row) : row_(row) {}

    void create() override {
        set_timer(0, row_.frames);
        rest_ = room().view.corner();
        // This class never sets it back; `LevelController::create` clears it when a level starts.
        if (row_.stops_camera) globals().camera_stop = true;
    }

    void begin_step() override {
        // Each jolt starts from the resting corner, not from the last jolt, so the view cannot
        // drift: from x 100 it stays between 99 and 101.
        room().view.move_to(rest_ + Vec2{random().real(-1, 1), random().real(-1, 1)});
    }

    void on_timer(int /*id*/) override {
        room().view.move_to(rest_);
        remove();
    }

private:
    const Constants& row_;
    Vec2 rest_;
};

class ScreenFlash : public Actor {
public:
    void create() override { alpha = 0; }

    void draw_end(Canvas& canvas) override {
        canvas.rectangle(canvas.visible(), colour::white, alpha);
        // Ten draws raise the opacity from 0 to 0.5, then it sinks by 0.01 a draw, so the flash
        // goes at about the 61st draw.
        alpha += ++frames_drawn_ <= rising_frames ? rise : -fall;
        if (less(alpha, 0)) remove();
    }

private:
    static constexpr int rising_frames = 10;
    static constexpr double rise = 0.05;  // opacity a frame
    static constexpr double fall = 0.01;

    int frames_drawn_ = 0;
};

/// Never suspended: woken later, it would pull the view back to where the hero died.
constexpr KindOf<CameraJitter> death_jitter{"shake", {.traits = trait::never_suspended}, {10, true}};
constexpr KindOf<CameraJitter> shake_screen_cut{"shake_screen_cut", {}, {25, false}};
constexpr KindOf<ScreenFlash> screen_flash{"ex_flash"};

}  // namespace

namespace kind {
// `constinit` has the reference bound at compile time, so static initialisers in other files can
// use it in whatever order they run.
constinit const Kind& shake = death_jitter;
constinit const Kind& ex_flash = screen_flash;
}  // namespace kind

void OneShot::create() {
    if (!row_.sound) return;
    switch (row_.heard) {
        case Heard::anywhere: play(*row_.sound, row_.priority); break;
        case Heard::on_screen: play_at(position(), *row_.sound, row_.priority); break;
        case Heard::on_screen_alone: play_alone_at(position(), *row_.sound, row_.priority); break;
    }
}

void WhiteFlash::draw(Canvas& canvas, const Instance& instance) {
    if (is_running()) {
        --flash_count_;
        instance.draw_white(canvas);
    } else {
        instance.draw_self(canvas);
    }
}

void Blink::draw(Canvas& canvas, const Instance& instance) {
    constexpr int frames_a_phase = 4;
    // Drawn before counting: draws 1 to 4 are at 0.7, 5 to 8 at 0.3, and so on.
    instance.draw_faded(canvas, blink ? 0.3 : 0.7);
    if (++blink_count < frames_a_phase) return;
    blink_count = 0;
    blink = !blink;
}

void add_effects(Catalog& catalog) {
    catalog.add(death_jitter, shake_screen_cut, screen_flash);
}

}  // namespace driftpop
