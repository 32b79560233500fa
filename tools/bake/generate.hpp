#pragma once

#include <vector>

#include "bake/studio.hpp"

namespace driftpop::bake {

/// The C++ files that hold all pictures, fonts and the palette, named from the include root: "baked/...".
std::vector<SourceFile> generate_code(Studio& studio);

}  // namespace driftpop::bake
