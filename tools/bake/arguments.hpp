#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/expression.hpp"
#include "bake/source.hpp"
#include "engine/geometry.hpp"

namespace driftpop::bake {

/// What follows a statement's verb, with its variables filled in. Reading takes things away, so that
/// `finish` can object to whatever nobody wanted.
class Arguments {
public:
    Arguments(const Statement& statement, const Scope& scope);

    int words_left() const { return static_cast<int>(words_.size() - next_); }
    std::string word();
    double number() { return evaluate(word(), scope_); }
    int integer() { return whole(number()); }
    Vec2 point() { return {number(), number()}; }

    bool has(std::string_view name) const;
    bool flag(std::string_view name) { return option(name).has_value(); }
    std::optional<std::string> option(std::string_view name);
    double number(std::string_view name, double otherwise);
    /// "X,Y", or one number for both.
    std::optional<Vec2> pair(std::string_view name);

    /// Reads numbers with commas between them.
    std::vector<double> numbers_in(std::string_view list) const;
    Vec2 pair_in(std::string_view list) const;

    void finish() const;

private:
    struct Option {
        std::string name;
        std::string value;  ///< empty for a flag
    };

    const std::string& verb_;
    const Scope& scope_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    std::vector<Option> options_;
};

}  // namespace driftpop::bake
