#pragma once

#include "baked/pictures.hpp"
#include "baked/platform.hpp"
#include "platform/texture_cache.hpp"

namespace driftpop {

/// The icon of the window and of the desktop entry.
inline sdl::Owned<SDL_Surface> paint_icon() {
    constexpr int side = 128;  // pixels
    auto icon = sdl::own(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888),
                         "cannot paint the icon");
    paint({.picture = &pic::app_icon, .width = side, .height = side}, palette(), *icon);
    return icon;
}

}  // namespace driftpop
