#pragma once

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace driftpop {

/// Reads a number in decimal, whole: "050" is fifty. `expected` names what it stands for ("a seed"), for
/// the message of the std::invalid_argument that it throws for anything else or for a number that does
/// not fit.
template <class Number>
Number parse_number(std::string_view word, const char* expected) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error == std::errc::result_out_of_range && end == word.data() + word.size()) {
        using Limits = std::numeric_limits<Number>;
        throw std::invalid_argument(fmt::format("'{}' does not fit: {} lies between {} and {}", word,
                                                expected, Limits::lowest(), Limits::max()));
    }
    if (error != std::errc{} || end != word.data() + word.size() ||
        !std::isfinite(static_cast<double>(number))) {
        throw std::invalid_argument(fmt::format("'{}' is not {}", word, expected));
    }
    return number;
}

}  // namespace driftpop
