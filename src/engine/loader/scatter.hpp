#pragma once

#include "engine/loader/plan.hpp"

namespace driftpop::loader {

/// Plants a world's props on the room's floors and ceilings, by the world's `scatter` rules. The
/// result depends only on the cells nearby, so editing one part of a room leaves the rest as it was.
/// Nothing grows from a cell that is `taken`, nor across the rim of a cover.
std::vector<Prop> scatter(const Plan& plan, const CellMask& covered, CellMask taken,
                          const std::vector<Value>& rules, const Catalog& catalog);

/// Spreads the frames of `finds` thinly through the inside of the ground. They keep so far from
/// its rim that no cover reaches them.
std::vector<Prop> bury(const Picture& finds, const CellMask& ground);

/// A prop that stands on the cell's floor or, if its origin is at its top, hangs from its ceiling.
Prop prop_in_cell(const Picture& picture, Cell at);

}  // namespace driftpop::loader
