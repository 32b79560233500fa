#pragma once

#include <filesystem>

#include "core/outside_services.hpp"

namespace driftpop {

/// Where the build names no privacy policy or terms, fills in the pages that are shipped in the
/// game's asset folder.
BuildSettings with_shipped_pages(BuildSettings settings, const std::filesystem::path& asset_folder);

}  // namespace driftpop
