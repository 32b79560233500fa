#include "bake/typeface.hpp"

namespace driftpop::bake {
namespace {

constexpr int space_width = 2;

int glyph_index(char character) {
    if (character < Typeface::first || character > Typeface::last) throw Mistake("the font has only ASCII");
    return character - Typeface::first;
}

/// Strokes thicken to the right, except where that would close a gap.
bool bold_covers(const Layer& glyph, int x, int y) {
    return glyph.at(x, y) != clear || (glyph.at(x - 1, y) != clear && glyph.at(x + 1, y) == clear);
}

}  // namespace

Typeface::Typeface(const SourceFile& file) {
    constexpr std::string_view heading = "glyphs ";
    glyphs_[0] = Layer({0, 0, space_width, height});
    std::string_view characters;
    int y = height;
    int number = 0;
    for (const std::string_view line : lines_of(file.text)) {
        ++number;
        if (line.starts_with(heading)) {
            characters = line.substr(heading.size());
            y = 0;
        } else if (y < height) {
            blaming(file.name, number, [&] { add_row(characters, y++, line); });
        }
    }
}

void Typeface::add_row(std::string_view characters, int y, std::string_view row) {
    const std::vector<std::string> pieces = split(row, ' ');
    if (pieces.size() != characters.size()) throw Mistake("a row needs one piece for each glyph");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Layer& glyph = glyphs_[glyph_index(characters[i])];
        const int width = std::ssize(pieces[i]);
        glyph.cover({0, 0, width, height});
        for (int x = 0; x < width; ++x) glyph.set(x, y, pieces[i][x] != '.');
    }
}

Layer Typeface::write(std::string_view text, Ink ink, bool bold) const {
    Layer layer;
    int left = 0;
    for (const char character : text) {
        const Layer& glyph = glyphs_[glyph_index(character)];
        const int width = glyph.bounds().width() + (bold ? 1 : 0);
        layer.cover({left, 0, left + width, height});
        Bounds{0, 0, width, height}.each([&](int x, int y) {
            if (bold ? bold_covers(glyph, x, y) : glyph.at(x, y) != clear) layer.set(left + x, y, ink);
        });
        left += width + letter_gap;
    }
    return layer;
}

}  // namespace driftpop::bake
