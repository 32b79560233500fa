#pragma once

#include "core/outside_services.hpp"

namespace driftpop {

/// The addresses and identifiers that this build was configured with: see cmake/build_settings.cmake.
BuildSettings configured_build_settings();

}  // namespace driftpop
