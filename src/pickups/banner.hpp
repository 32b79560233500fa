#pragma once

#include "baked/pickups.hpp"
#include "core/panel.hpp"

namespace driftpop {

/// Draws a banner's panel, centred on the overlay, with an ornament on each upper corner.
/// Returns the panel's top-left corner. Like `top`, that is in units of the view.
inline Vec2 draw_banner_panel(Canvas& canvas, const Globals& globals, const Picture& panel, double top) {
    const Vec2 corner{(globals.width - panel.width) / 2.0, top};
    const Vec2 left_ornament = corner + Vec2{0, -1};
    const Vec2 right_ornament = left_ornament + Vec2{1.0 * panel.width, 0};
    draw_enlarged(canvas, panel, 0, corner);
    draw_enlarged(canvas, pic::sprite419, 0, left_ornament);
    canvas.picture(pic::sprite419, 0, right_ornament * pixels_per_unit,
                   {.scale = {-pixels_per_unit, pixels_per_unit}});
    return corner;
}

}  // namespace driftpop
