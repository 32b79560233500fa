/*
 * Turns palette pictures into textures of exactly the size and orientation in which they are
 * shown, one for each distinct `Look`. On a miss, a request decides whether the frame is opaque,
 * makes a texture and paints it through the palette. Each request stamps its entry with the
 * current frame number, and `end_frame` advances that number and drops the entries left unused for
 * too long.
 */
#include "platform/texture_cache.hpp"

#include <algorithm>
#include <vector>

namespace driftpop {
namespace {

constexpr long idle_frames_kept = 120;

constexpr Uint32 argb(Colour colour) {
    return Uint32{colour.alpha} << 24 | Uint32{colour.red} << 16 | Uint32{colour.green} << 8 | colour.blue;
}

// For each pixel of the copy, the index of the source pixel that it shows. A copy of 4 from a
// picture of 2 gives 0, 0, 1, 1, and reversed 1, 1, 0, 0.
std::vector<int> samples(int copy_size, int picture_size, bool reversed) {
    std::vector<int> result(copy_size);
    for (int i = 0; i < copy_size; ++i) result[i] = pixel_under(i, copy_size, picture_size);
    if (reversed) std::ranges::reverse(result);
    return result;
}

std::span<const std::uint8_t> indices_of(const Look& look) {
    const std::size_t area = look.picture->width * look.picture->height;
    return {look.picture->pixels + look.frame * area, area};
}

bool is_opaque(const Look& look, std::span<const Colour> palette) {
    return std::ranges::all_of(indices_of(look),
                               [&](int index) { return index != 0 && palette[index].alpha == 255; });
}

}  // namespace

void paint(const Look& look, std::span<const Colour> palette, SDL_Surface& surface) {
    // Index 0 stays fully transparent whatever the palette holds there, which `is_opaque` relies
    // on too.
    std::vector<Uint32> colours(palette.size(), 0);
    for (std::size_t index = 1; index < palette.size(); ++index) {
        colours[index] = argb(look.white ? Colour{255, 255, 255, palette[index].alpha} : palette[index]);
    }

    const Picture& picture = *look.picture;
    const std::vector<int> columns = samples(look.width, picture.width, look.mirrored);
    const std::vector<int> rows = samples(look.height, picture.height, look.upside_down);
    const std::size_t pitch = surface.pitch / sizeof(Uint32);
    for (int y = 0; y < look.height; ++y) {
        Uint32* row = static_cast<Uint32*>(surface.pixels) + y * pitch;
        const std::uint8_t* source = &indices_of(look)[rows[y] * picture.width];
        std::ranges::transform(columns, row, [&](int column) { return colours[source[column]]; });
    }
}

// Leaves out `upside_down` and `white`: looks that differ only there share a hash and are told
// apart by `==`.
std::size_t TextureCache::Hash::operator()(const Look& look) const {
    std::size_t hash = std::hash<const Picture*>{}(look.picture);
    for (const int part : {look.frame, look.width, look.height, int{look.mirrored}}) hash = hash * 31 + part;
    return hash;
}

const TextureCache::Entry& TextureCache::get(const Look& look) {
    // The reference stays good while other looks are added, but not past `clear` or the
    // `end_frame` that drops the entry.
    Entry& entry = entries_[look];
    if (!entry.texture) {
        entry.opaque = is_opaque(look, palette_);
        const Uint32 format = entry.opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
        // A streaming texture can be painted in place, which spares a backdrop megabytes of copying.
        entry.texture = sdl::own(
            SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_STREAMING, look.width, look.height),
            "cannot make a texture");
        SDL_Surface* pixels = nullptr;
        if (SDL_LockTextureToSurface(entry.texture.get(), nullptr, &pixels) != 0) {
            sdl::fail("cannot paint a texture");
        }
        paint(look, palette_, *pixels);
        SDL_UnlockTexture(entry.texture.get());
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeNearest);
    }
    entry.last_used = frame_;
    return entry;
}

void TextureCache::end_frame() {
    ++frame_;
    // A texture last used in frame 0 survives until the call that makes `frame_` 121.
    std::erase_if(entries_,
                  [&](const auto& item) { return frame_ - item.second.last_used > idle_frames_kept; });
}

}  // namespace driftpop
