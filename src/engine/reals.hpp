#pragma once

/// Comparisons with a tolerance. Forty steps of 0.025 do not add up to exactly 1, yet an easing or
/// a fade has to settle there, so game rules compare accumulated values with these.
namespace driftpop {

constexpr double real_tolerance = 0.00001;

constexpr bool less(double a, double b) {
    return a <= b - real_tolerance;
}
constexpr bool greater(double a, double b) {
    return less(b, a);
}
constexpr bool at_most(double a, double b) {
    return !greater(a, b);
}
constexpr bool at_least(double a, double b) {
    return !less(a, b);
}
constexpr bool same(double a, double b) {
    return at_most(a, b) && at_least(a, b);
}

/// -1, 0 or +1.
constexpr int sign(double value) {
    return static_cast<int>(greater(value, 0)) - static_cast<int>(less(value, 0));
}

}  // namespace driftpop
