#pragma once

#include "core/globals.hpp"

namespace driftpop {

/// The playable characters are numbered from 1. They differ only in their pictures.
constexpr int character_count = 9;

/// Points the `char_spr_` globals at the pictures of `char_select`. An unknown number selects the first.
void Char_setup(Globals& globals);

/// The picture that stands for a character, 1 to 9, outside the levels: his run.
const Picture& character_portrait(int character);

}  // namespace driftpop
