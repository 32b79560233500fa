#include "core/level_controller.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "baked/core.hpp"
#include "baked/fonts.hpp"
#include "core/activation.hpp"
#include "core/kinds.hpp"
#include "core/level_kinds.hpp"
#include "core/panel.hpp"

namespace driftpop {
namespace {

constexpr int starting_hearts = 3;
constexpr int frames_between_passes = 20;
constexpr double landing_line = 104;  // units below the view's top; ground above it draws the view up
constexpr double marker_line = 96;    // units below the view's top

/// Two boss arenas keep the view from sinking below their floor.
double lowest_view_edge(const Room& room) {
    if (room.name() == "room_20") return 2512;
    if (room.name() == "room_30") return 1232;
    return room.size().y;
}

}  // namespace

constinit const KindOf<LevelController> kind::camera_controll{
    "camera_controll", {.traits = trait::never_suspended | trait::placeable}};

Vec2 within_camera_bounds(const Actor& anyone, Vec2 corner) {
    const Globals& globals = anyone.globals();
    const Rect& view = anyone.room().view;
    // Not std::clamp: in a room smaller than the view the bounds cross, and the upper one wins.
    return {std::min(std::max(corner.x, globals.viewx_min), globals.viewx_max - view.width),
            std::min(std::max(corner.y, globals.viewy_min), globals.viewy_max - view.height)};
}

void LevelController::create() {
    game().use_standard_view();
    Globals& g = globals();
    g.char_hp.set(starting_hearts);
    g.char_hp_max.set(starting_hearts);
    hp_max = starting_hearts;
    count = frames_between_passes;  // so that the first frame has a pass
    g.viewx_min = 0;
    g.viewy_min = 0;
    g.viewx_max = room().size().x;
    g.viewy_max = lowest_view_edge(room());
    g.camera_stop = false;
    resume_from(room().view.corner());
    step();
}

void LevelController::resume_from(Vec2 corner) {
    viewx = corner.x;
    viewy = corner.y;
    viewy_set.reset();
}

void LevelController::begin_step() {
    if (count++ < frames_between_passes) return;
    count = 0;
    run_activation_pass(room());
}

void LevelController::step() {
    Rect& view = room().view;
    const Instance* hero = room().first(kind::camera_target);
    // A boss's introduction may release the camera while he is parked. Following him there would
    // undo every step of the pan that his revival waits for.
    if (hero && hero->visible && !globals().camera_stop) {
        follow(*hero);
        view.move_to({viewx, viewy});
    } else if (const Instance* marker = room().first(kind::start_marker)) {
        centre_on(marker->x);
        viewy = marker->y - marker_line;
        view.move_to({viewx, viewy});
    }
    // The background keeps its height on the screen and passes by at half the speed.
    if (Layer* background = room().layer("Background")) background->offset = {view.x / 2, view.y};
}

void LevelController::centre_on(double room_x) {
    const Rect& view = room().view;
    if (view.x >= 0 && view.right() <= room().size().x) viewx = room_x - view.width / 2;
    viewx = within_camera_bounds(*this, {viewx, viewy}).x;
}

/// Downward the view follows at once. Upward it waits for a landing, so that jumps leave it still.
void LevelController::follow(const Instance& hero) {
    const Rect& view = room().view;
    const Box box = hero.box();
    centre_on(hero.x);
    if (hero.y - view.y < landing_line &&
        room().meets(kind::block, across(box.left + 1, box.right, hero.y + 1))) {
        viewy_set = hero.y;
    }
    if (viewy_set && greater(view.y + camera_feet_line, *viewy_set)) viewy = view.y - 1;
    if (greater(hero.y - view.y, camera_feet_line)) {
        viewy = hero.y - camera_feet_line;
        viewy_set.reset();
    }
    viewy = within_camera_bounds(*this, {viewx, viewy}).y;
}

void LevelController::draw_overlay(Canvas& canvas) {
    if (!canvas.is_recording()) return;
    constexpr double heart_pitch = 17;  // units
    const double right = globals().width;
    for (int i = 0; i < hp_max; ++i) {
        draw_enlarged(canvas, pic::spr_gui_heart, globals().char_hp.get() > i ? 0 : 1,
                      {1 + heart_pitch * i, 0});
    }
    draw_enlarged(canvas, pic::spr_pause, controls().held(pause_key) ? 1 : 0, {right - 19, 1});
    draw_enlarged(canvas, pic::spr_gamepad_icon, controls().held(editor_key) ? 1 : 0, {right - 59, 1});
    draw_enlarged(canvas, pic::spr_gui_coin, 0, {right - 104, 0});
    canvas.text(font::font0, fmt::format("{:.0f}", globals().coins.get()),
                Vec2{right - 88, 2} * pixels_per_unit);
}

void add_level_controller(Catalog& catalog) {
    catalog.add(kind::camera_controll);
}

}  // namespace driftpop
