#pragma once

#include "engine/loader/plan.hpp"

namespace driftpop::loader {

/// The room's instances in creation order: a level's controller and zones, the terrain, the sketched
/// things row by row, then each `[[place]]`. `roles` names the kinds that the first two are made of.
std::vector<Placement> make_placements(Value room, Value roles, const Plan& plan, const Catalog& catalog);

}  // namespace driftpop::loader
