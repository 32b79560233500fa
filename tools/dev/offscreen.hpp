#pragma once

#include <span>
#include <string>

#include "platform/renderer.hpp"

namespace driftpop {

/// A screen in memory, drawn by SDL's software renderer. It needs no display.
class Offscreen {
public:
    /// The size is in pixels.
    Offscreen(Vec2 size, std::span<const Colour> palette);

    void draw(const DrawList& list) { renderer_.draw(list); }
    /// Copies all of `other` onto this screen, with its top-left corner at the given pixel.
    void paste(const Offscreen& other, Vec2 at);

    Colour pixel(int x, int y) const;
    /// Throws when the file cannot be written.
    void save_png(const std::string& path) const;

private:
    sdl::Owned<SDL_Surface> surface_;
    sdl::Owned<SDL_Renderer> sdl_renderer_;
    Renderer renderer_;
};

}  // namespace driftpop
