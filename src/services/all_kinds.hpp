#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

/// Every kind and picture of the game. It lies in the last of the game's folders, which may know all.
Catalog make_catalog();

}  // namespace driftpop
