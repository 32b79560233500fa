#pragma once

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace driftpop {

/// Reads a number in decimal, whole: "050" is fifty. `expected` names what it stands for ("a seed"), for
/// the message of the std::invalid_argument that it throws for anything else or for a number that does
/// not fit.
template <class Number>
Number parse_number(std::string_view word, const char* expected) {
    const char* const end = word.data() + word.size();
    Number number{};
    std::from_chars_result read = std::from_chars(word.data(), end, number);
    // A whole negative number does not fit into an unsigned one, which from_chars takes for no number.
    if (std::is_unsigned_v<Number> && word.starts_with('-') && word.size() > 1) {
        read = std::from_chars(word.data() + 1, end, number);
        if (read.ec == std::errc{}) read.ec = std::errc::result_out_of_range;
    }
    const auto [stop, error] = read;
    if (error == std::errc::result_out_of_range && stop == end) {
        using Limits = std::numeric_limits<Number>;
        throw std::invalid_argument(fmt::format("'{}' does not fit: it has to lie between {} and {}", word,
                                                Limits::lowest(), Limits::max()));
    }
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(number))) {
        throw std::invalid_argument(fmt::format("'{}' is not {}", word, expected));
    }
    return number;
}

}  // namespace driftpop
