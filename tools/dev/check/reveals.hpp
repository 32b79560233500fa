#pragma once

#include "dev/check/survey.hpp"
#include "pickups/coin_brick.hpp"

namespace driftpop::check {

/// The reveal that a coin brick or a boss will start where it stands; null for most kinds.
inline const LayerReveal::Constants* reveal_of(const Survey& level, const Thing& thing) {
    if (thing.name() == "dino_make") return LayerReveal::row_of(*level.catalog().kind("dino_draw_tiles"));
    const auto* brick = CoinBrick::row_of(*thing.kind);
    return brick && brick->reveal ? &brick->reveal->constants : LayerReveal::row_of(*thing.kind);
}

}  // namespace driftpop::check
