#pragma once

#include <algorithm>

#include "support/sandbox.hpp"

namespace driftpop {

/// Runs frames and gives the extent of the positions that instances of a kind took.
inline Box range_of(Sandbox& game, std::string_view kind_name, int frames) {
    Box range{1e9, 1e9, -1e9, -1e9};
    for (int frame = 0; frame < frames; ++frame) {
        game.run();
        for (const Instance* one : game.all(kind_name)) {
            range = {std::min(range.left, one->x), std::min(range.top, one->y), std::max(range.right, one->x),
                     std::max(range.bottom, one->y)};
        }
    }
    return range;
}

/// The frames until there is an instance of a kind, or -1.
inline int frames_until(Sandbox& game, std::string_view kind_name, int limit = 1000) {
    return game.run_until([&] { return game.count(kind_name) > 0; }, limit);
}

}  // namespace driftpop
