#pragma once

#include "engine/loader/plan.hpp"

namespace driftpop::loader {

/// Everything of a room that is only seen: its own `[[layer]]`s, the world's backdrops, the back wall,
/// props, platforms, ground and the named layers. Nothing is scattered over the `placements`.
std::vector<LayerData> make_scenery(Value room, Value world, const Plan& plan,
                                    const std::vector<Placement>& placements, const Catalog& catalog);

}  // namespace driftpop::loader
