#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// An effect that plays its animation once, with a sound if it has one, and goes.
class OneShot : public Actor {
public:
    /// When its sound plays; see `Actor::play` and its two variants.
    enum class Heard { anywhere, on_screen, on_screen_alone };

    struct Constants {
        const Sound* sound = nullptr;
        int priority = 50;
        Heard heard = Heard::anywhere;
    };

    explicit OneShot(const Constants& row) : row_(row) {}
    void create() override;
    void on_animation_end() override { remove(); }

private:
    const Constants& row_;
};

/// Draws an instance as a white silhouette for its next few frames.
class WhiteFlash {
public:
    explicit WhiteFlash(int frames = 0) : flash_count_(frames) {}

    bool is_running() const { return flash_count_ > 0; }
    /// Draws the instance, white while the flash lasts, and counts the frame.
    void draw(Canvas& canvas, const Instance& instance);

private:
    int flash_count_;
};

/// The flicker of someone who cannot be hit: four frames at one opacity, four at another.
class Blink {
public:
    /// Draws the instance and counts the frame.
    void draw(Canvas& canvas, const Instance& instance);

private:
    bool blink = false;
    int blink_count = 0;
};

namespace kind {
/// Stops the camera and jolts it for a moment.
extern const Kind& shake;
/// A white flash over the whole view.
extern const Kind& ex_flash;
}  // namespace kind

}  // namespace driftpop
