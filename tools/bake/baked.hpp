#pragma once

#include <string>
#include <vector>

#include "bake/layer.hpp"
#include "bake/typeface.hpp"
#include "engine/picture.hpp"

namespace driftpop::bake {

/// A picture that owns its name and pixels.
struct BakedPicture {
    std::string name;
    Picture facts;  ///< all but the name and the pixels
    bool has_origin = false;
    std::vector<Ink> pixels;

    Picture view() const;
    Layer frame(int index) const;
};

struct BakedFont {
    BakedPicture glyphs;
    std::vector<std::uint8_t> advances;
    int scale = 1;
};

struct FontStyle {
    Ink ink = clear;
    bool bold = false;
    Ink outline = clear;  ///< clear for none
    int scale = 1;
    int tighten = 0;  ///< glyph pixels taken from the blank between words
};

BakedFont make_font(const std::string& name, const Typeface& typeface, const FontStyle& style);

}  // namespace driftpop::bake
