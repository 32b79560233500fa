#pragma once

#include "engine/room.hpp"

namespace driftpop {

/// Traps in a row stand a cell apart and keep no list: each feels for the next of its kind.
/// `direction` is +1 for the right and -1 for the left. Null at the row's end.
template <class T>
T* row_neighbour(const T& member, int direction) {
    const double middle = member.x + cell / 2.0 + direction * cell;
    return static_cast<T*>(member.room().find(member.kind(), upright(middle, member.y, member.y + 2 * cell)));
}

}  // namespace driftpop
