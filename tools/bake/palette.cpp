/*
 * Reads ramps of colours and answers which inks a word stands for. Each statement adds its colours
 * to one list, whose positions are the inks, and enters names for them in one shared table.
 * Lookups of single colours, lists and swaps all go through `tones`, which reads that table.
 */
#include "bake/palette.hpp"

#include <charconv>
#include <numeric>

namespace driftpop::bake {
namespace {

Colour read_colour(std::string hex) {
    // Six digits mean an opaque colour: "ff8000" becomes 255, 128, 0, 255.
    if (hex.size() == 6) hex += "ff";
    std::uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    // Parsing has to reach the end, which rejects stray characters. Eight hex digits cannot
    // overflow 32 bits.
    if (hex.size() != 8 || std::from_chars(hex.data(), end, value, 16).ptr != end) {
        throw Mistake("expected RRGGBB or RRGGBBAA");
    }
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

Palette::Palette(const SourceFile& file) {
    for (const Statement& ramp : parse(file)) {
        blaming(ramp.file, ramp.line, [&] { add_ramp(ramp.verb, ramp.words); });
    }
}

// A ramp "red" with "a=400000 c00000" enters the names a, red1, red2 and, for both tones together,
// red.
void Palette::add_ramp(const std::string& ramp, const std::vector<std::string>& entries) {
    if (entries.empty()) throw Mistake("a ramp needs a colour");
    Tones tones;
    for (const std::string& entry : entries) {
        const bool has_key = entry.size() > 1 && entry[1] == '=';
        // Read before the colour is appended, so that it is that colour's position.
        tones.push_back(static_cast<Ink>(colours_.size()));
        colours_.push_back(read_colour(has_key ? entry.substr(2) : entry));
        if (has_key) name(entry.substr(0, 1), {tones.back()});
        name(ramp + std::to_string(tones.size()), {tones.back()});
    }
    name(ramp, tones);
}

void Palette::name(const std::string& word, Tones tones) {
    // Keys, numbered tones and ramps share the table, so a ramp "red1" clashes with the first tone
    // of "red".
    if (!named_.emplace(word, std::move(tones)).second) throw Mistake(cite(word) + " is taken");
}

Ink Palette::key(char key) const {
    if (key == '.' || key == ' ') return clear;
    return key == '_' ? eraser : colour({&key, 1});
}

Ink Palette::colour(std::string_view word) const {
    const Tones found = tones(word);
    // A ramp of just one colour passes.
    if (found.size() != 1) throw Mistake("one colour is needed here, not the ramp " + cite(word));
    return found.front();
}

Tones Palette::tones(std::string_view list) const {
    Tones result;
    for (const std::string& word : split(list, ',')) {
        const auto found = named_.find(word);
        if (found == named_.end()) throw Mistake("unknown colour " + cite(word));
        result.insert(result.end(), found->second.begin(), found->second.end());
    }
    if (result.empty()) throw Mistake("unknown colour " + cite(list));
    return result;
}

InkMap Palette::swaps(std::string_view list) const {
    InkMap map;
    // Inks that no pair mentions map to themselves. Pairs do not chain, so "a:b,b:a" exchanges the
    // two.
    std::iota(map.begin(), map.end(), clear);
    for (const std::string& pair : split(list, ',')) {
        const std::vector<std::string> sides = split(pair, ':');
        if (sides.size() != 2) throw Mistake("expected FROM:TO, not " + cite(pair));
        const Tones from = tones(sides[0]);
        const Tones to = tones(sides[1]);
        // Ramps are matched from their light ends, since those are the tones that shading uses.
        for (int step = 1; step <= std::ssize(from); ++step) {
            // A shorter target repeats its first tone: from three tones to two, the last goes to
            // the last, and the other two go to the first.
            const Ink ink = to[std::max<int>(std::ssize(to) - step, 0)];
            // Becomes clear so that the swapped pixel is left out instead of erasing what lies
            // beneath it.
            map[from[from.size() - step]] = ink == eraser ? clear : ink;
        }
    }
    return map;
}

}  // namespace driftpop::bake
