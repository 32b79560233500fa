#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/arguments.hpp"
#include "bake/expression.hpp"
#include "bake/source.hpp"

namespace driftpop::bake {

/// A picture, part or template, with the variables that were in sight where it was declared.
struct Definition {
    const Statement* statement = nullptr;
    Scope scope;
};

using Definitions = std::map<std::string, Definition, std::less<>>;

/// The variable that a `let` statement makes.
Variable let_variable(const Statement& statement, const Scope& scope);

/// Runs variables, loops, conditions and templates, and leaves all other statements to a subclass.
class Runner {
public:
    Runner(const Definitions& templates, Scope scope) : scope_(std::move(scope)), templates_(templates) {}
    virtual ~Runner() = default;

    void run(const std::vector<Statement>& block);

protected:
    virtual void perform(const Statement& statement) = 0;

    /// What a call adds to the scope: the definition's own variables, then its parameters.
    Scope bind(const Definition& definition, Arguments& call) const;
    void run_with(const Scope& variables, const std::vector<Statement>& block);
    static void expect_no_block(const Statement& statement);

    Scope scope_;

private:
    /// `untaken` tells whether the statement before was an `if` that did not hold.
    void step(const Statement& statement, bool& untaken);
    void choose(const Statement& statement);
    void repeat(const Statement& statement);
    void for_each(const Statement& statement);
    void use(const Statement& statement);

    const Definitions& templates_;
    int depth_ = 0;
};

}  // namespace driftpop::bake
