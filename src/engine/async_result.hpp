#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace driftpop {

/// The late answer of an outside service: keys with values, shown to every awake instance.
struct AsyncResult {
    enum class Channel {
        social,  ///< ads, consent and remote values
        cloud,   ///< cloud files
        dialog,  ///< message boxes and questions
    };
    using Value = std::variant<double, std::string>;

    Channel channel = Channel::social;
    std::vector<std::pair<std::string, Value>> entries;

    const Value* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    /// Empty when the key is absent or holds a text.
    std::optional<double> number(std::string_view key) const;
    /// Empty when the key is absent or holds a number.
    std::optional<std::string_view> text(std::string_view key) const;
};

}  // namespace driftpop
