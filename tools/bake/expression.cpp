/*
 * Computes the numbers in the text of statements and fills variables into words. `expand` goes
 * through a word, replaces variables by their text and hands what stands in braces to `evaluate`.
 * That runs an `Evaluator`, which calculates while it reads, with one recursive step per operand
 * and no tree in between. `number_variable` and `word_variable` make the entries of the scope that
 * both look up. Text that cannot be read ends in a `Mistake`.
 */
#include "bake/expression.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "bake/source.hpp"
#include "engine/geometry.hpp"

namespace driftpop::bake {
namespace {

using Values = std::vector<double>;

/// Hides the last bits of a result, so that sin(180) is 0 with every maths library.
double tidy(double value) {
    return std::round(value * 1e9) / 1e9;
}

struct Function {
    std::string_view name;
    std::size_t fewest, most;  ///< arguments
    double (*apply)(const Values&);
};

// Stands for "no limit" in the table below.
constexpr std::size_t many = 1000;

// clang-format off
constexpr Function functions[] = {
    {"sin",   1, 1,    [](const Values& v) { return tidy(std::sin(radians(v[0]))); }},
    {"cos",   1, 1,    [](const Values& v) { return tidy(std::cos(radians(v[0]))); }},
    {"atan2", 2, 2,    [](const Values& v) { return tidy(std::atan2(v[0], v[1]) / radians(1)); }},
    {"abs",   1, 1,    [](const Values& v) { return std::abs(v[0]); }},
    {"floor", 1, 1,    [](const Values& v) { return std::floor(tidy(v[0])); }},
    {"ceil",  1, 1,    [](const Values& v) { return std::ceil(tidy(v[0])); }},
    {"round", 1, 1,    [](const Values& v) { return std::floor(v[0] + 0.5); }},
    {"sqrt",  1, 1,    [](const Values& v) { return std::sqrt(v[0]); }},
    {"min",   1, many, [](const Values& v) { return std::ranges::min(v); }},
    {"max",   1, many, [](const Values& v) { return std::ranges::max(v); }},
    {"clamp", 3, 3,    [](const Values& v) { return std::min(std::max(v[0], v[1]), v[2]); }},
    {"lerp",  3, 3,    [](const Values& v) { return v[0] + (v[1] - v[0]) * v[2]; }},
    {"if",    3, 3,    [](const Values& v) { return v[0] != 0 ? v[1] : v[2]; }},
    {"pick",  2, many, [](const Values& v) { return v[1 + wrapped(whole(std::floor(v[0])), std::ssize(v) - 1)]; }},
    {"rand",  0, many, noise},
};

struct Operator {
    std::string_view sign;
    int precedence;
    double (*apply)(double, double);
};

// Lies between `*` and `^`, so -2^2 is -(2^2) = -4, while `!a == b` compares the negated `a`.
constexpr int sign_precedence = 6;

// A sign stands before any shorter one that it begins with.
constexpr Operator operators[] = {
    {"||", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"&&", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<",  3, [](double a, double b) -> double { return a < b; }},
    {">",  3, [](double a, double b) -> double { return a > b; }},
    {"+",  4, [](double a, double b) { return a + b; }},
    {"-",  4, [](double a, double b) { return a - b; }},
    {"*",  5, [](double a, double b) { return a * b; }},
    {"/",  5, [](double a, double b) { return a / b; }},
    {"%",  5, [](double a, double b) { return a - b * std::floor(a / b); }},
    {"^",  7, [](double a, double b) { return std::pow(a, b); }},
};
// clang-format on

const Variable* find(std::string_view name, const Scope& scope) {
    // Searches from the back, so a later variable hides an earlier one of the same name.
    const auto found =
        std::find_if(scope.rbegin(), scope.rend(), [&](const Variable& v) { return v.name == name; });
    return found == scope.rend() ? nullptr : &*found;
}

const Variable& look_up(std::string_view name, const Scope& scope) {
    const Variable* variable = find(name, scope);
    if (!variable) throw Mistake("unknown variable " + cite(name));
    return *variable;
}

class Evaluator {
public:
    // `rest_` shrinks while reading; `text_` stays whole for the messages.
    Evaluator(std::string_view text, const Scope& scope) : text_(text), rest_(text), scope_(scope) {}

    double result() {
        const double value = operation(0);
        // Whatever no operator could continue is an error, as the second number in "2 3".
        if (!rest_.empty()) fail();
        // Division by zero or the root of a negative number is caught here, for the final value
        // alone, so the operators need no checks.
        if (!std::isfinite(value)) throw Mistake(cite(text_) + " has no finite value");
        return value;
    }

private:
    [[noreturn]] void fail() const { throw Mistake("cannot read the number " + cite(text_)); }

    void skip_spaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    bool take(char sign) {
        skip_spaces();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    /// Reads on for as long as the operators bind tighter than `precedence`.
    double operation(int precedence) {
        double value = operand();
        for (skip_spaces(); !rest_.empty(); skip_spaces()) {
            const auto next =
                std::ranges::find_if(operators, [&](const Operator& o) { return rest_.starts_with(o.sign); });
            // An equal precedence stops the inner call, so operators group from the left: 10-4-3
            // is 3, and 2^3^2 is 64. In 2+3*4 the inner call goes on past the 3, since `*` binds
            // tighter than `+`, and returns 12.
            if (next == std::end(operators) || next->precedence <= precedence) break;
            rest_.remove_prefix(next->sign.size());
            value = next->apply(value, operation(next->precedence));
        }
        return value;
    }

    double operand() {
        if (take('-')) return -operation(sign_precedence);
        if (take('+')) return operation(sign_precedence);
        if (take('!')) return operation(sign_precedence) == 0;
        if (take('(')) {
            const double value = operation(0);
            if (!take(')')) fail();
            return value;
        }
        // The failed `take` calls above have already skipped the spaces.
        if (const std::string_view name = rest_.substr(0, name_length(rest_)); !name.empty()) {
            rest_.remove_prefix(name.size());
            return take('(') ? call(name) : variable(name);
        }
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        // Also catches a missing operand, as in "2+", and a number beyond the range of a double.
        if (error != std::errc{}) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    double variable(std::string_view name) const {
        const Variable& found = look_up(name, scope_);
        if (!found.number) throw Mistake(cite(name) + " is " + cite(found.text) + ", not a number");
        return *found.number;
    }

    double call(std::string_view name) {
        const auto function = std::ranges::find(functions, name, &Function::name);
        if (function == std::end(functions)) throw Mistake("unknown function " + cite(name));
        Values values;
        while (!take(')')) {
            if (!values.empty() && !take(',')) fail();
            // Arguments are worked out before the function is chosen from, so an unknown variable
            // throws even in the branch that `if` does not take.
            values.push_back(operation(0));
        }
        // Must come before the call, as the functions index their values unchecked.
        if (values.size() < function->fewest || values.size() > function->most) {
            throw Mistake("wrong number of arguments for " + cite(name));
        }
        return function->apply(values);
    }

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
};

// Writes the shortest digits that read back as the same double, so a number loses nothing on its
// way through text. The longest such form has 24 characters.
std::string to_text(double number) {
    char digits[32];
    const double shown = number == 0 ? 0 : number;  // never "-0"
    return {digits, std::to_chars(std::begin(digits), std::end(digits), shown).ptr};
}

/// Takes "{...}" off the front of the text and gives what stood inside.
std::string_view take_braces(std::string_view& text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The first character must be '{', which raises the depth to 1. From "{a{b}}c" this
        // returns "a{b}" and leaves "c".
        depth += (text[i] == '{') - (text[i] == '}');
        if (depth > 0) continue;
        const std::string_view inside = text.substr(1, i - 1);
        text.remove_prefix(i + 1);
        return inside;
    }
    throw Mistake("a '{' is not closed");
}

}  // namespace

Variable number_variable(std::string name, double number) {
    return {std::move(name), to_text(number), number};
}

Variable word_variable(std::string name, std::string word, const Scope& scope) {
    if (is_name(word)) {
        const Variable* other = find(word, scope);
        // The word stays as written but borrows the number of a variable with that name: if `w` is
        // 5, the word `w` has the text "w" and the number 5.
        return {std::move(name), std::move(word), other ? other->number : std::nullopt};
    }
    try {
        const double number = evaluate(word, scope);
        const bool literal = std::ranges::all_of(word, is_name_character);  // "01" stays "01"
        return {std::move(name), literal ? word : to_text(number), number};
    } catch (const Mistake&) {
        // Not a failure: what cannot be calculated is simply a word without a number.
        return {std::move(name), std::move(word), std::nullopt};
    }
}

double evaluate(std::string_view expression, const Scope& scope) {
    return Evaluator(expression, scope).result();
}

std::string expand(std::string_view word, const Scope& scope) {
    std::string result;
    while (!word.empty()) {
        if (word.starts_with('{')) {
            // Variables with a `$` go in as text before the calculation. If `a` is -2, `{$a^2}`
            // reads -2^2 and gives -4, while `{a^2}` takes the value and gives 4.
            result += to_text(evaluate(expand(take_braces(word), scope), scope));
        } else if (word.starts_with("${")) {
            // Drops just the '$', since `take_braces` expects the '{' in front. The braces let
            // letters follow directly, as in `${n}px`.
            word.remove_prefix(1);
            result += look_up(take_braces(word), scope).text;
        } else if (const std::size_t length = word[0] == '$' ? name_length(word.substr(1)) : 0) {
            result += look_up(word.substr(1, length), scope).text;
            word.remove_prefix(1 + length);
        } else {
            // A '$' with no name after it ends up here and is kept.
            result += word[0];
            word.remove_prefix(1);
        }
    }
    return result;
}

int whole(double number) {
    // Written as a negation so that NaN is refused too. The limit keeps the conversion within the
    // range of an int.
    if (!(std::abs(number) < 1e8)) throw Mistake("a number is far too large");
    // Halves go up: 2.5 becomes 3 and -2.5 becomes -2. The tiny addend lets a half that rounding
    // errors left just short still count as one.
    return static_cast<int>(std::floor(number + 0.5 + 1e-9));
}

int wrapped(int index, int count) {
    // The second step lifts the negative remainder that C++ gives: -1 of 3 becomes 2, so `pick(-1,
    // a, b, c)` gives `c`.
    return (index % count + count) % count;
}

// Depends on the keys alone, so equal keys give equal results in every run. Keys count in steps of
// 1/4096, and their order matters because the state is mixed after each one. The top 24 bits make
// a number from 0 up to but not including 1; without keys it is 0.
double noise(const std::vector<double>& keys) {
    std::uint64_t state = 1;
    for (const double key : keys) {
        state += static_cast<std::uint64_t>(std::llround(key * 4096));
        for (int round = 0; round < 3; ++round) state = (state ^ state >> 31) * 0x9e3779b97f4a7c15 + 1;
    }
    return static_cast<double>(state >> 40) / (1 << 24);
}

}  // namespace driftpop::bake
