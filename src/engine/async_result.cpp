/*
 * Looks keys up one by one from the front, so the first of any duplicates wins.
 */
#include "engine/async_result.hpp"

namespace driftpop {

const AsyncResult::Value* AsyncResult::find(std::string_view key) const {
    for (const auto& [name, value] : entries) {
        if (name == key) return &value;
    }
    return nullptr;
}

std::optional<double> AsyncResult::number(std::string_view key) const {
    // `std::get_if` turns a null pointer into null, so an absent key and a wrong type both end as
    // empty.
    if (const auto* value = std::get_if<double>(find(key))) return *value;
    return std::nullopt;
}

std::optional<std::string_view> AsyncResult::text(std::string_view key) const {
    if (const auto* value = std::get_if<std::string>(find(key))) return *value;
    return std::nullopt;
}

}  // namespace driftpop
