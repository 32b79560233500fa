/*
 * Places, moves and draws the on-screen movement keys. The constructor copies the offsets out of
 * the globals, and slide() changes only that copy until store_in() writes it back. square() turns
 * the offsets into screen positions, on which touch_area() and draw() build.
 */
#include "hero/movement_keys.hpp"

#include <algorithm>

#include "baked/overlays.hpp"

namespace driftpop {
namespace {

constexpr double picture_side = 32;   // units
constexpr double bottom_margin = 32;  // overlay pixels
constexpr double touch_margin = 48;   // overlay pixels above a key, and on the side away from its neighbour
constexpr double unlit_opacity = 0.3;

const Picture& picture_of(KeyCode code) {
    switch (code) {
        case left_key: return pic::spr_a_key;
        case right_key: return pic::spr_d_key;
        case jump_key: return pic::spr_k_key;
        // Takes in the shoot key and any unknown code.
        default: return pic::spr_j_key;
    }
}

}  // namespace

KeyLayout::KeyLayout(const Globals& globals)
    : screen_width_(globals.width * pixels_per_unit),
      side_(picture_side * pixels_per_unit * globals.button_scale),
      button_Y(globals.high * pixels_per_unit - bottom_margin),
      button_Ax(globals.button_Ax1),
      button_Dx(globals.button_Dx1),
      button_Kx(globals.button_Kx1),
      button_Jx(globals.button_Jx1) {}

void KeyLayout::store_in(Globals& globals) const {
    globals.button_Ax1 = button_Ax;
    globals.button_Dx1 = button_Dx;
    globals.button_Kx1 = button_Kx;
    globals.button_Jx1 = button_Jx;
}

Rect KeyLayout::square(KeyCode code) const {
    // Starts at the right edge, from which jump and shoot are measured. With a screen of 1280, a
    // side of 128 and an offset of 200, jump lies at 1280 - 128 - 200 = 952.
    Rect area{screen_width_ - side_, button_Y - side_, side_, side_};
    if (code == left_key) area.x = button_Ax;
    if (code == right_key) area.x = button_Dx;
    if (code == jump_key) area.x -= button_Kx;
    if (code == shoot_key) area.x -= button_Jx;
    return area;
}

// Left and shoot grow to the left, right and jump to the right. A side of 128 gives an area 176
// wide and 208 high, which ends exactly at the bottom of the screen.
Rect KeyLayout::touch_area(KeyCode code) const {
    const Rect picture = square(code);
    const bool reaches_left = code == left_key || code == shoot_key;
    return {picture.x - (reaches_left ? touch_margin : 0), picture.y - touch_margin, side_ + touch_margin,
            side_ + touch_margin + bottom_margin};
}

void KeyLayout::slide(KeyCode code, double by) {
    const auto shift = [&](double& offset, double change) {
        // The upper limit is applied first, so a key wider than the screen ends at 0, not below
        // it.
        offset = std::max(0.0, std::min(offset + change, screen_width_ - side_));
    };
    if (code == left_key) shift(button_Ax, by);
    if (code == right_key) shift(button_Dx, by);
    // Measured from the right, so the sign turns: moving right by 10 takes an offset of 200 to
    // 190.
    if (code == jump_key) shift(button_Kx, -by);
    if (code == shoot_key) shift(button_Jx, -by);
}

void KeyLayout::draw(Canvas& canvas, KeyCode code, bool lit) const {
    const double scale = side_ / picture_side;
    canvas.picture(picture_of(code), lit ? 1 : 0, {square(code).x, button_Y},
                   {.scale = {scale, scale}, .alpha = lit ? 1 : unlit_opacity});
}

}  // namespace driftpop
