#pragma once

#include "platform/stand_ins/stand_ins.hpp"

namespace driftpop {

/// Stand-ins for the three ad networks, the consent form and the remote database. What they answer
/// comes from the file stand-ins.toml in the data folder, if there is one.
OutsideServices stand_in_phone_services(const StandInSetup& setup);

}  // namespace driftpop
