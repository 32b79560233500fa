/*
 * Gives views and layers of pictures that own their pixels, and bakes a typeface into a font with
 * one frame per character. The glyphs are drawn first and copied out afterwards, because the
 * shared cell is known only when the last one has been measured.
 */
#include "bake/baked.hpp"

#include "bake/effects.hpp"

namespace driftpop::bake {

// The view points into `pixels`, so it must not outlive this object or a change in the vector's
// size.
Picture BakedPicture::view() const {
    Picture picture = facts;
    picture.name = name;
    picture.pixels = pixels.data();
    return picture;
}

Layer BakedPicture::frame(int index) const {
    const Picture picture = view();
    return Layer::of({0, 0, facts.width, facts.height},
                     [&](int x, int y) { return picture.pixel(index, x, y); });
}

BakedFont make_font(const std::string& name, const Typeface& typeface, const FontStyle& style) {
    BakedFont font{.glyphs = {.name = name}, .scale = style.scale};
    std::vector<Layer> glyphs;
    Bounds cell_bounds;
    for (char character = Typeface::first; character <= Typeface::last; ++character) {
        Layer glyph = typeface.write({&character, 1}, style.ink, style.bold);
        // Outlined neighbours share the column between them.
        font.advances.push_back(static_cast<std::uint8_t>(glyph.bounds().width() + Typeface::letter_gap));
        if (style.outline != clear) add_outline(glyph, {.ink = style.outline, .corners = true});
        cell_bounds = cell_bounds.joined(glyph.bounds());
        glyphs.push_back(std::move(glyph));
    }
    font.advances.front() -= style.tighten;
    for (const Layer& glyph : glyphs) {
        // Reads each glyph over the whole shared cell, even beyond its own bounds, so that the
        // frames are equally large.
        cell_bounds.each([&](int x, int y) { font.glyphs.pixels.push_back(glyph.at(x, y)); });
    }
    Picture& facts = font.glyphs.facts;
    facts.width = cell_bounds.width();
    facts.height = cell_bounds.height();
    facts.frames = std::ssize(glyphs);
    // The box names its last column and row: a cell 8 wide ends at 7.
    facts.box = {0, 0, facts.width - 1.0, facts.height - 1.0};
    return font;
}

}  // namespace driftpop::bake
