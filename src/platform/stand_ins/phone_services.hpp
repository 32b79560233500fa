#pragma once

#include "platform/stand_ins/answers.hpp"
#include "platform/stand_ins/stand_ins.hpp"

namespace driftpop {

/// Stand-ins for the three ad networks, the consent form and the remote database. What they answer
/// comes from stand-ins.toml in the data folder.
OutsideServices stand_in_phone_services(const StandInSetup& setup, const StandInAnswers& answers);

}  // namespace driftpop
