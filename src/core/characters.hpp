#pragma once

#include "core/globals.hpp"

namespace driftpop {

/// The playable characters are numbered from 1. They differ only in their pictures.
constexpr int character_count = 9;

/// Points the `char_spr_` globals at the pictures of `char_select`. An unknown number selects the first.
void Char_setup(Globals& globals);

}  // namespace driftpop
