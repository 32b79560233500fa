#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bake/layer.hpp"
#include "bake/source.hpp"
#include "engine/picture.hpp"

namespace driftpop::bake {

/// One colour, or the tones of a ramp from dark to light.
using Tones = std::vector<Ink>;
/// What each ink is to become.
using InkMap = std::array<Ink, 256>;

class Palette {
public:
    explicit Palette(const SourceFile& file);

    /// Indexed by ink.
    const std::vector<Colour>& colours() const { return colours_; }

    /// The ink for a character of a grid.
    Ink key(char key) const;
    Ink colour(std::string_view word) const;
    /// Reads a colour, a ramp, or a list of them.
    Tones tones(std::string_view list) const;
    /// Reads "FROM:TO,FROM:TO".
    InkMap swaps(std::string_view list) const;

private:
    void add_ramp(const std::string& ramp, const std::vector<std::string>& entries);
    void name(const std::string& word, Tones tones);

    std::vector<Colour> colours_{{0, 0, 0, 0}};
    std::map<std::string, Tones, std::less<>> named_{{".", {eraser}}};
};

}  // namespace driftpop::bake
