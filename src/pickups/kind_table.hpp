#pragma once

#include "engine/kind.hpp"

namespace driftpop {

/// The constants that a family's table holds for a kind; null for a kind that is not in it.
template <class T, std::size_t count>
const typename T::Constants* row_in(const KindOf<T> (&table)[count], const Kind& kind) {
    for (const KindOf<T>& row : table) {
        if (row == kind) return &row.constants;
    }
    return nullptr;
}

}  // namespace driftpop
