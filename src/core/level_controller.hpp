#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// The keys whose icons stand in the heads-up display.
constexpr KeyCode pause_key = '0';
constexpr KeyCode editor_key = '7';

/// A level's camera and heads-up display. It also runs the activation pass.
class LevelController : public Actor {
public:
    void create() override;
    void begin_step() override;
    void step() override;
    void draw_overlay(Canvas& canvas) override;

    /// Lets the camera go on from where something else has put the view.
    void resume_from(Vec2 corner);

    int hp_max = 0;  ///< heart slots drawn

private:
    void follow(const Instance& hero);
    void centre_on(double room_x);

    double viewx = 0;
    double viewy = 0;
    std::optional<double> viewy_set;  ///< the hero's last landing height, which the view rises to
    int count = 0;                    ///< frames since the last activation pass
};

/// The nearest place to `corner` at which the view stays within the camera's bounds.
Vec2 within_camera_bounds(const Actor& anyone, Vec2 corner);

/// While the camera follows the hero, his feet are never lower than this below the view's top.
constexpr double camera_feet_line = 112;

namespace kind {
extern const KindOf<LevelController> camera_controll;
}  // namespace kind

}  // namespace driftpop
