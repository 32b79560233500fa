#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/picture.hpp"

namespace driftpop::bake {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  ///< row by row
};

struct SheetStyle {
    int scale = 3;
    bool boxes = false;     ///< also mark each box and origin
    int page_width = 1500;  ///< pixels; a wider frame widens the page
};

/// Whether a regular expression is found in the text. Throws std::runtime_error for a faulty one.
bool matches(const std::string& pattern, const std::string& text);

/// All frames of the pictures under their names, which are written in the glyphs of `label_font`.
Image draw_sheet(std::span<const Picture* const> pictures, std::span<const Colour> palette,
                 const Font& label_font, const SheetStyle& style = {});

/// Throws std::runtime_error if the file cannot be written.
void save_png(const Image& image, const std::string& path);

}  // namespace driftpop::bake
