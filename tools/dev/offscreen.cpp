#include "dev/offscreen.hpp"

#include <SDL_image.h>

namespace driftpop {

Offscreen::Offscreen(Vec2 size, std::span<const Colour> palette)
    : surface_(sdl::own(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                                       32, SDL_PIXELFORMAT_XRGB8888),
                        "cannot make an image of that size")),
      sdl_renderer_(sdl::own(SDL_CreateSoftwareRenderer(surface_.get()), "cannot draw off screen")),
      renderer_(*sdl_renderer_, palette) {
    // Touches the memory now, so that the first frame's time is that of drawing alone.
    SDL_FillRect(surface_.get(), nullptr, 0);
}

void Offscreen::paste(const Offscreen& other, Vec2 at) {
    SDL_SetClipRect(surface_.get(), nullptr);
    SDL_Rect target{static_cast<int>(at.x), static_cast<int>(at.y), 0, 0};
    SDL_BlitSurface(other.surface_.get(), nullptr, surface_.get(), &target);
}

Colour Offscreen::pixel(int x, int y) const {
    const Uint32* row = static_cast<const Uint32*>(surface_->pixels) + y * (surface_->pitch / sizeof(Uint32));
    Colour colour;
    SDL_GetRGB(row[x], surface_->format, &colour.red, &colour.green, &colour.blue);
    return colour;
}

void Offscreen::save_png(const std::string& path) const {
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) sdl::fail(path);
}

}  // namespace driftpop
