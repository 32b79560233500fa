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
    void add_row(std::string_view characters, int y, std::string_view row);

    std::array<Layer, last - first + 1> glyphs_;
};

}  // namespace driftpop::bake
