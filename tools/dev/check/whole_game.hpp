#pragma once

#include "dev/check/report.hpp"

namespace driftpop::check {

/// The levels that exist, in their order.
using Levels = std::vector<std::shared_ptr<const RoomData>>;

/// The rules that only all levels together can keep.
Findings check_whole_game(const Levels& levels, const Catalog& catalog);

}  // namespace driftpop::check
