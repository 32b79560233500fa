#include "platform/texture_cache.hpp"

#include <algorithm>
#include <vector>

namespace driftpop {
namespace {

constexpr long idle_frames_kept = 120;

constexpr Uint32 argb(Colour colour) {
    return Uint32{colour.alpha} << 24 | Uint32{colour.red} << 16 | Uint32{colour.green} << 8 | colour.blue;
}

/// For each pixel along one side of the copy, the picture's pixel that lies under its middle.
std::vector<int> samples(int copy_size, int picture_size, bool reversed) {
    std::vector<int> result(copy_size);
    for (int i = 0; i < copy_size; ++i) result[i] = (2 * i + 1) * picture_size / (2 * copy_size);
    if (reversed) std::ranges::reverse(result);
    return result;
}

}  // namespace

sdl::Owned<SDL_Surface> paint(const Look& look, std::span<const Colour> palette) {
    const Picture& picture = *look.picture;
    const std::size_t area = picture.width * picture.height;
    const std::span indices(picture.pixels + look.frame * area, area);
    const bool opaque =
        std::ranges::all_of(indices, [&](int index) { return index != 0 && palette[index].alpha == 255; });

    std::vector<Uint32> colours(palette.size(), 0);
    for (std::size_t index = 1; index < palette.size(); ++index) {
        colours[index] = argb(look.white ? Colour{255, 255, 255, palette[index].alpha} : palette[index]);
    }

    const Uint32 format = opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    auto surface = sdl::own(SDL_CreateRGBSurfaceWithFormat(0, look.width, look.height, 32, format),
                            "cannot paint a picture");
    const std::vector<int> columns = samples(look.width, picture.width, look.mirrored);
    const std::vector<int> rows = samples(look.height, picture.height, look.upside_down);
    for (int y = 0; y < look.height; ++y) {
        Uint32* row = static_cast<Uint32*>(surface->pixels) + y * (surface->pitch / sizeof(Uint32));
        const std::uint8_t* source = &indices[rows[y] * picture.width];
        for (int x = 0; x < look.width; ++x) row[x] = colours[source[columns[x]]];
    }
    return surface;
}

std::size_t TextureCache::Hash::operator()(const Look& look) const {
    std::size_t hash = std::hash<const Picture*>{}(look.picture);
    for (const int part : {look.frame, look.width, look.height, int{look.mirrored}}) hash = hash * 31 + part;
    return hash;
}

const TextureCache::Entry& TextureCache::get(const Look& look) {
    Entry& entry = entries_[look];
    if (!entry.texture) {
        const auto surface = paint(look, palette_);
        entry.opaque = surface->format->Amask == 0;
        entry.texture =
            sdl::own(SDL_CreateTextureFromSurface(&renderer_, surface.get()), "cannot make a texture");
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeNearest);
    }
    entry.last_used = frame_;
    return entry;
}

void TextureCache::end_frame() {
    ++frame_;
    std::erase_if(entries_,
                  [&](const auto& item) { return frame_ - item.second.last_used > idle_frames_kept; });
}

}  // namespace driftpop
