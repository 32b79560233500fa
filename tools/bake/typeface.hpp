#pragma once

#include <array>

#include "bake/layer.hpp"
#include "bake/source.hpp"

namespace driftpop::bake {

/// The letter shapes from which every font and every word in a picture is made.
class Typeface {
public:
    static constexpr char first = ' ';
    static constexpr char last = '~';
    static constexpr int height = 9;  ///< capitals take the top 7 rows
    static constexpr int letter_gap = 1;

    explicit Typeface(const SourceFile& file);

    /// The text on a layer that starts at 0,0 and is exactly as wide as the text.
    Layer write(std::string_view text, Ink ink, bool bold) const;

private:
    using Glyphs = std::array<Layer, last - first + 1>;

    static void add_row(Glyphs& glyphs, std::string_view characters, int y, std::string_view row);

    Glyphs glyphs_;
    Glyphs bold_glyphs_;  ///< only those drawn by hand; the others are thickened by rule
};

}  // namespace driftpop::bake
