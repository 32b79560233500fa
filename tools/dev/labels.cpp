/*
 * Draws small text over a dark strip, with one shared font that is made on first use and kept.
 */
#include "dev/labels.hpp"

#include "baked/fonts.hpp"

namespace driftpop {

const Font& label_font() {
    static const Font small{"labels", font::font_policy.glyphs, font::font_policy.advances};
    return small;
}

Rect label_area(std::string_view text, Vec2 at) {
    // Text starts 2 units in, which leaves 1 free on the right.
    return {at.x, at.y, label_font().width(text) + 3.0, label_font().height() + 1.0};
}

void draw_label(Canvas& canvas, std::string_view text, Vec2 at, Colour colour) {
    canvas.rectangle(label_area(text, at), colour::black, 0.7);
    canvas.text(label_font(), text, at + Vec2{2, 1}, {.colour = colour});
}

}  // namespace driftpop
