#pragma once

#include "hero/water.hpp"

/// How enemies and their missiles notice the hero and the water.
namespace driftpop {

/// The hero, if `sight` meets him and no ground lies between the two at knee height; else null.
const Instance* spot_hero(const Instance& watcher, const Probe& sight);

/// Makes a splash above `faller` if `wet_part` meets water, and tells whether it did.
bool splash_if_wet(const Instance& faller, const Probe& wet_part, int depth = splash_depth);

}  // namespace driftpop
