#pragma once

#include <span>
#include <unordered_map>

#include "engine/picture.hpp"
#include "platform/sdl.hpp"

namespace driftpop {

/// One frame of a picture, in the form in which it is copied to the screen.
struct Look {
    const Picture* picture = nullptr;
    int frame = 0;
    int width = 0;  ///< in pixels of the copy, as is the height
    int height = 0;
    bool mirrored = false;
    bool upside_down = false;
    bool white = false;

    friend bool operator==(const Look&, const Look&) = default;
};

/// Along one side of a picture: which of its pixels lies under the middle of a pixel of the copy.
constexpr int pixel_under(int copy_pixel, int copy_size, int picture_size) {
    return (2 * copy_pixel + 1) * picture_size / (2 * copy_size);
}

/// Fills an ARGB surface that has the look's size.
void paint(const Look& look, std::span<const Colour> palette, SDL_Surface& surface);

/// Makes textures when they are first asked for, and drops those that have gone out of use.
class TextureCache {
public:
    struct Entry {
        sdl::Owned<SDL_Texture> texture;
        bool opaque = false;
        long last_used = 0;
    };

    TextureCache(SDL_Renderer& renderer, std::span<const Colour> palette)
        : renderer_(renderer), palette_(palette) {}

    const Entry& get(const Look& look);
    void end_frame();
    void clear() { entries_.clear(); }

private:
    struct Hash {
        std::size_t operator()(const Look& look) const;
    };

    SDL_Renderer& renderer_;
    std::span<const Colour> palette_;
    std::unordered_map<Look, Entry, Hash> entries_;
    long frame_ = 0;
};

}  // namespace driftpop
