/*
 * Holds the shared parts of dialogs: the slide of a panel, the registration of its touch keys, and
 * helpers for drawing and sounds. A dialog calls slide_in each frame until it has settled, then
 * adds its keys, and removes them before or while it calls slide_out. Places come in units and are
 * scaled here, for touch and drawing alike.
 */
#include "core/panel.hpp"

#include <utility>

#include "baked/fonts.hpp"
#include "baked/sounds.hpp"

namespace driftpop {

// The fall ends before the overshoot is undone. Steps are not clamped, so each distance has to be
// a multiple of its speed: a drop of 100 at 32 a frame would end at -28 and leave the panel 28
// units too low.
bool SlidingPanel::slide_in() {
    if (y_down > 0) {
        y_down -= slide_.drop_speed;
    } else if (y_shake > 0) {
        y_shake -= slide_.return_speed;
    } else {
        // exchange returns the old flag, so this is true in the first settled frame and false in
        // later ones.
        return !std::exchange(settled_, true);
    }
    return false;
}

bool SlidingPanel::slide_out() {
    y_delete += slide_.leave_speed;
    return y_delete > slide_.leave_limit;
}

void ButtonKeys::add(Controls& controls, std::span<const Button> buttons, Vec2 panel_corner) {
    for (const Button& button : buttons) {
        // Only the place is scaled, as a button's size is already in overlay pixels. The key stays
        // where the panel stood at this moment.
        const Vec2 at = (panel_corner + button.corner) * pixels_per_unit;
        keys_.push_back(controls.add_touch_key(button.code, {at.x, at.y, button.size.x, button.size.y}));
    }
}

void ButtonKeys::remove(Controls& controls) {
    for (TouchKey& key : keys_) controls.remove_touch_key(key);
    keys_.clear();
}

void draw_enlarged(Canvas& canvas, const Picture& picture, int frame, Vec2 at) {
    canvas.picture(picture, frame, at * pixels_per_unit, {.scale = {pixels_per_unit, pixels_per_unit}});
}

void draw_buttons(Canvas& canvas, const Controls& controls, std::span<const Button> buttons,
                  Vec2 panel_corner) {
    for (const Button& button : buttons) {
        if (button.picture) draw_button(canvas, controls, button, *button.picture, panel_corner);
    }
}

void draw_button(Canvas& canvas, const Controls& controls, const Button& button, const Picture& look,
                 Vec2 panel_corner) {
    draw_enlarged(canvas, look, controls.held(button.code) ? 1 : 0, panel_corner + button.corner);
}

void draw_veil(Canvas& canvas, double opacity) {
    canvas.rectangle(canvas.visible(), colour::black, opacity);
}

void draw_notice(Canvas& canvas, std::string_view text, std::string_view text1) {
    const Rect& screen = canvas.visible();
    const Vec2 top{screen.width / 2, screen.height / 3};
    // Only a tablet's screen is so narrow that a line has to be broken.
    const TextStyle style{
        .align = Align::centre, .wrap_width = static_cast<int>(screen.width), .line_pitch = 24};
    // The veil goes first, or it would dim the text too. The second text starts 48 pixels below
    // the first, room for two lines at a pitch of 24.
    draw_veil(canvas, 0.7);
    canvas.text(font::font_loading, text, top, style);
    canvas.text(font::font_loading1, text1, top + Vec2{0, 48}, style);
}

void play_click(const Actor& menu) {
    menu.play(snd::s_char_menu_click_1, 50);
}

void play_refusal(const Actor& menu) {
    menu.play(snd::s_char_menu_click_error, 50);
}

}  // namespace driftpop
