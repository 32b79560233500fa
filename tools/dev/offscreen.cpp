#include "dev/offscreen.hpp"

#include <png.h>

#include "platform/disk_files.hpp"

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
    const auto rgb = sdl::own(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0),
                              "cannot convert the picture");
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = rgb->w;
    header.height = rgb->h;
    header.format = PNG_FORMAT_RGB;
    const auto encode = [&](std::string* bytes) {
        png_alloc_size_t size = bytes ? bytes->size() : 0;
        if (!png_image_write_to_memory(&header, bytes ? bytes->data() : nullptr, &size, 0, rgb->pixels,
                                       rgb->pitch, nullptr)) {
            throw std::runtime_error(path + ": " + header.message);
        }
        return size;
    };
    std::string bytes(encode(nullptr), '\0');
    bytes.resize(encode(&bytes));
    // Whole or not at all: a write that fails, as one past a limit on file sizes does, leaves no part of
    // a picture behind, where a direct write would leave a cut one and report success.
    replace_file(path, bytes);
}

}  // namespace driftpop
