#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driftpop::bake {

/// `k` may be meant as a colour or as a loop's counter, so a variable keeps both readings.
struct Variable {
    std::string name;
    std::string text;
    std::optional<double> number;
};

/// The variables in sight; a later one hides an earlier one of its name.
using Scope = std::vector<Variable>;

Variable number_variable(std::string name, double number);
/// A variable for a word of the source, which is also a number if it can be worked out.
Variable word_variable(std::string name, std::string word, const Scope& scope);

double evaluate(std::string_view expression, const Scope& scope);
/// Fills in `$name`, `${name}` and `{expression}`.
std::string expand(std::string_view word, const Scope& scope);

/// The nearest whole number; halves go up, so that moving a shape never changes it.
int whole(double number);
/// A place in a list of `count`, counting round and round.
int wrapped(int index, int count);
/// A number from 0 up to 1 that depends only on the keys.
double noise(const std::vector<double>& keys);

}  // namespace driftpop::bake
