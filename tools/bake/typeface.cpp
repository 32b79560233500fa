/*
 * Reads hand-drawn glyphs from a text file and sets text with them. A heading line picks the
 * weight and names the characters, and the nine lines below it hold one row of pixels for each of
 * those characters, side by side. Writing places the glyphs from left to right and thickens a
 * regular one where no bold drawing exists.
 */
#include "bake/typeface.hpp"

namespace driftpop::bake {
namespace {

constexpr int space_width = 2;

// Gives 0 for a space, 33 for 'A' and 94 for '~'. The check keeps the index inside the glyph
// arrays.
int glyph_index(char character) {
    if (character < Typeface::first || character > Typeface::last) throw Mistake("the font has only ASCII");
    return character - Typeface::first;
}

/// Strokes thicken to the right, except where that would close a gap.
bool bold_covers(const Layer& glyph, int x, int y) {
    // The row "#.#" keeps its gap, while "#..#" gains a pixel in its second column. Pixels beside
    // the glyph are asked for too and have to read as clear.
    return glyph.at(x, y) != clear || (glyph.at(x - 1, y) != clear && glyph.at(x + 1, y) == clear);
}

}  // namespace

Typeface::Typeface(const SourceFile& file) {
    // Rows are split at spaces, so the width of a space is set here.
    glyphs_[0] = Layer({0, 0, space_width, height});
    std::string_view characters;
    Glyphs* weight = &glyphs_;
    // Starting at the full height skips whatever stands before the first heading, just as lines
    // after a ninth row are skipped.
    int y = height;
    int number = 0;
    for (const std::string_view line : lines_of(file.text)) {
        ++number;
        if (const bool bold = line.starts_with("bold "); bold || line.starts_with("glyphs ")) {
            weight = bold ? &bold_glyphs_ : &glyphs_;
            characters = line.substr(line.find(' ') + 1);
            y = 0;
        } else if (y < height) {
            blaming(file.name, number, [&] { add_row(*weight, characters, y++, line); });
        }
    }
}

void Typeface::add_row(Glyphs& glyphs, std::string_view characters, int y, std::string_view row) {
    const std::vector<std::string> pieces = split(row, ' ');
    if (pieces.size() != characters.size()) throw Mistake("a row needs one piece for each glyph");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Layer& glyph = glyphs[glyph_index(characters[i])];
        const int width = std::ssize(pieces[i]);
        glyph.cover({0, 0, width, height});
        for (int x = 0; x < width; ++x) glyph.set(x, y, pieces[i][x] != '.');
    }
}

Layer Typeface::write(std::string_view text, Ink ink, bool bold) const {
    Layer layer;
    int left = 0;
    for (const char character : text) {
        const int index = glyph_index(character);
        // A width of 0 means that no bold form was drawn. The thickened glyph needs one more
        // column for its last stroke.
        const bool thicken = bold && bold_glyphs_[index].bounds().width() == 0;
        const Layer& glyph = bold && !thicken ? bold_glyphs_[index] : glyphs_[index];
        const int width = glyph.bounds().width() + (thicken ? 1 : 0);
        // Covers no gap after the last letter: widths 5 and 4 put the second letter at 6 and end
        // the layer at 10.
        layer.cover({left, 0, left + width, height});
        Bounds{0, 0, width, height}.each([&](int x, int y) {
            if (thicken ? bold_covers(glyph, x, y) : glyph.at(x, y) != clear) layer.set(left + x, y, ink);
        });
        left += width + letter_gap;
    }
    return layer;
}

}  // namespace driftpop::bake
