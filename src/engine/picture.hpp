#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/geometry.hpp"

namespace driftpop {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colour {
constexpr Colour black{0, 0, 0};
constexpr Colour white{255, 255, 255};
constexpr Colour yellow{255, 255, 0};
}  // namespace colour

/// What an exact contact test takes a picture's shape to be.
enum class Shape {
    box,     ///< its whole box
    pixels,  ///< the drawn pixels of the current frame that lie inside its box
};

/// An animation, baked from its source in assets/. One pixel is one unit.
struct Picture {
    std::string_view name;
    int width = 0;
    int height = 0;
    int frames = 1;
    Vec2 origin;       ///< the pixel corner that is put on the instance's position
    double speed = 0;  ///< picture frames per game frame
    Box box;           ///< relative to the origin
    Shape shape = Shape::box;
    const std::uint8_t* pixels = nullptr;  ///< palette indices, frame by frame and row by row; 0 is clear

    constexpr std::uint8_t pixel(int frame, int x, int y) const {
        return pixels[(frame * height + y) * width + x];
    }
};

/// A pixel font at one size. Frame n of `glyphs` is the character with the code 32 + n.
struct Font {
    static constexpr char first_character = ' ';

    std::string_view name;
    const Picture* glyphs = nullptr;
    std::span<const std::uint8_t> advances;  ///< per glyph, in glyph pixels
    int scale = 1;                           ///< overlay pixels per glyph pixel

    /// A character that the font lacks shows as a question mark.
    constexpr int glyph(char character) const {
        const int index = character - first_character;
        return index >= 0 && index < glyphs->frames ? index : '?' - first_character;
    }
    constexpr int advance(char character) const { return advances[glyph(character)] * scale; }
    constexpr int width(std::string_view text) const {
        int sum = 0;
        for (const char character : text) sum += advance(character);
        return sum;
    }
    constexpr int height() const { return glyphs->height * scale; }
};

}  // namespace driftpop
