#pragma once

#include <string_view>

#include "engine/canvas.hpp"

namespace driftpop {

/// The game's typeface at one pixel a dot.
const Font& label_font();

/// The area that a label with this top-left corner takes up.
Rect label_area(std::string_view text, Vec2 at);
/// Small text on a dark strip, readable over anything.
void draw_label(Canvas& canvas, std::string_view text, Vec2 at, Colour colour = colour::white);

}  // namespace driftpop
