/*
 * Turns whole numbers into text and back, with a two-character code for each decimal digit, lowest
 * digit first, and a closing sign. 120 becomes the codes of 0, 2 and 1, then the positive sign.
 * Zero is the other sign alone.
 */
#include "core/scrambled.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace driftpop {
namespace {

constexpr std::array<std::string_view, 10> digit_codes{"qf", "Lm", "z8", "Hb", "t3",
                                                       "Wk", "e6", "Ry", "n1", "Gv"};
constexpr char positive_sign = '!';
constexpr char other_sign = '?';
constexpr double largest_exact = 0x1p53;

}  // namespace

std::string Number_encode(double value) {
    std::string text;
    if (std::abs(value) <= largest_exact && value == std::floor(value)) {
        for (auto rest = static_cast<std::uint64_t>(std::abs(value)); rest != 0; rest /= 10) {
            text += digit_codes[rest % 10];
        }
    } else {
        // Fractions, NaN and magnitudes above 2^53 are stored as a zero digit, so they decode to
        // 0.
        text = digit_codes[0];
    }
    return text + (value > 0 ? positive_sign : other_sign);
}

double Number_decode(std::string_view text) {
    if (text.empty() || (text.back() != positive_sign && text.back() != other_sign)) return 0;
    double sum = 0;
    double place = 1;
    for (std::size_t at = 0; at + 1 < text.size(); at += 2, place *= 10) {
        const auto* code = std::ranges::find(digit_codes, text.substr(at, 2));
        // An odd number of characters before the sign also ends here, because the last pair then
        // takes in the sign and matches no code.
        if (code == digit_codes.end()) return 0;
        sum += static_cast<double>(code - digit_codes.begin()) * place;
    }
    // Subtracting from 0 keeps an encoded zero from coming back as negative zero.
    return text.back() == positive_sign ? sum : 0 - sum;
}

}  // namespace driftpop
