#pragma once

#include "baked/pictures.hpp"
#include "baked/platform.hpp"
#include "platform/texture_cache.hpp"

namespace driftpop {

/// The icon of the window and of the desktop entry.
inline sdl::Owned<SDL_Surface> paint_icon() {
    constexpr int side = 128;  // pixels
    return paint({.picture = &pic::app_icon, .width = side, .height = side}, palette());
}

}  // namespace driftpop
