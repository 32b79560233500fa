/*
 * Walks a tree of parsed statements, carrying out variables, conditions, loops and template calls,
 * and hands the other verbs to the subclass through perform. Control passes from run_with to step
 * for each statement and back into run_with for nested blocks, so the recursion follows the
 * nesting of the source. The methods share scope_, a stack of variables that a block extends and
 * cuts back at its end, and depth_, which bounds the recursion.
 */
#include "bake/runner.hpp"

namespace driftpop::bake {
namespace {

// Every block in progress counts towards this, the bodies of 'if' and 'repeat' included, so 100
// may be open at once and the next one throws.
constexpr int deepest_nesting = 100;

// Two words are the least, since the callers read a name and then at least one word of value. A
// lone name throws here, before anyone reads words[1].
const std::string& first_word(const Statement& statement) {
    if (statement.words.size() < 2) throw Mistake("too few arguments for " + cite(statement.verb));
    return statement.words.front();
}

const std::string& variable_name(const Statement& statement) {
    const std::string& name = first_word(statement);
    if (!is_name(name)) throw Mistake(cite(name) + " cannot be a variable's name");
    return name;
}

/// The value of all the words from `start` on, read as one expression.
double expression_from(const Statement& statement, std::size_t start, const Scope& scope) {
    // Joining the words again lets an expression be written with spaces. A start of 1 leaves out
    // the variable's name, or the 'if' that follows an 'else'.
    std::string text;
    for (std::size_t i = start; i < statement.words.size(); ++i) {
        text.append(text.empty() ? "" : " ").append(statement.words[i]);
    }
    return evaluate(expand(text, scope), scope);
}

}  // namespace

Variable let_variable(const Statement& statement, const Scope& scope) {
    const std::string& name = variable_name(statement);
    return number_variable(name, expression_from(statement, 1, scope));
}

void Runner::run(const std::vector<Statement>& block) {
    run_with({}, block);
}

void Runner::run_with(const Scope& variables, const std::vector<Statement>& block) {
    if (++depth_ > deepest_nesting) throw Mistake("a part or template uses itself without end");
    const std::size_t outer_size = scope_.size();
    scope_.insert(scope_.end(), variables.begin(), variables.end());
    bool untaken = false;
    for (const Statement& statement : block) {
        blaming(statement.file, statement.line, [&] { step(statement, untaken); });
    }
    // Drops the variables passed in together with those that let and choose pushed meanwhile, so
    // none of them outlives its block, not even the block of an 'if'.
    scope_.resize(outer_size);
    --depth_;
}

void Runner::step(const Statement& statement, bool& untaken) {
    const std::string& verb = statement.verb;
    if (verb == "if") {
        untaken = expression_from(statement, 0, scope_) == 0;
        if (!untaken) run(statement.block);
    } else if (verb == "else") {
        const bool conditional = !statement.words.empty();
        if (conditional && statement.words[0] != "if") throw Mistake("only 'if' may follow 'else'");
        // After a failed 'else if' untaken is still true, so the next 'else' gets its turn. Once a
        // branch has run it is false, and later ones return before their conditions are evaluated.
        if (!untaken || (conditional && expression_from(statement, 1, scope_) == 0)) return;
        untaken = false;
        run(statement.block);
    } else if (verb == "let") {
        expect_no_block(statement);
        scope_.push_back(let_variable(statement, scope_));
    } else if (verb == "choose") {
        choose(statement);
    } else if (verb == "repeat") {
        repeat(statement);
    } else if (verb == "for") {
        for_each(statement);
    } else if (verb == "use") {
        use(statement);
    } else {
        perform(statement);
    }
}

void Runner::expect_no_block(const Statement& statement) {
    if (statement.block.empty()) return;
    // The error cites the first indented line rather than the statement above it, so it carries
    // its own position.
    throw SourceError(statement.file, statement.block.front().line,
                      "indented under " + cite(statement.verb) + ", which takes no block");
}

void Runner::choose(const Statement& statement) {
    expect_no_block(statement);
    const std::string& name = variable_name(statement);
    // The name and the index come first, so 'choose tint 4 red green blue' has three choices.
    // Index 4 then wraps round to 1, which is green.
    const int choices = std::ssize(statement.words) - 2;
    if (choices < 1) throw Mistake("there is nothing to choose from");
    const int index = whole(std::floor(evaluate(expand(statement.words[1], scope_), scope_)));
    scope_.push_back(
        word_variable(name, expand(statement.words[2 + wrapped(index, choices)], scope_), scope_));
}

void Runner::repeat(const Statement& statement) {
    const std::string& name = variable_name(statement);
    // The count is worked out once, before the first round, so the body cannot change it. Zero or
    // less runs nothing, and 3 gives the values 0, 1 and 2.
    const int count = whole(expression_from(statement, 1, scope_));
    for (int i = 0; i < count; ++i) run_with({number_variable(name, i)}, statement.block);
}

void Runner::for_each(const Statement& statement) {
    const std::vector<std::string> names = split(first_word(statement), ',');
    for (std::size_t i = 1; i < statement.words.size(); ++i) {
        const std::string word = expand(statement.words[i], scope_);
        // With a single name the word stays whole, so its value may contain commas. With several,
        // 'for x,y 1,2 3,4' runs twice, first with 1 and 2, then with 3 and 4.
        const std::vector<std::string> values = names.size() == 1 ? std::vector{word} : split(word, ',');
        if (values.size() != names.size()) throw Mistake(cite(word) + " needs one value for each name");
        Scope variables;
        for (std::size_t k = 0; k < names.size(); ++k) {
            variables.push_back(word_variable(names[k], values[k], scope_));
        }
        run_with(variables, statement.block);
    }
}

void Runner::use(const Statement& statement) {
    expect_no_block(statement);
    Arguments call(statement, scope_);
    const std::string name = call.word();
    const auto found = templates_.find(name);
    if (found == templates_.end()) throw Mistake("unknown template " + cite(name));
    // bind has to come before finish, since it is what asks the call for its options.
    const Scope variables = bind(found->second, call);
    call.finish();
    run_with(variables, found->second.statement->block);
}

Scope Runner::bind(const Definition& definition, Arguments& call) const {
    Scope variables = definition.scope;
    const Statement& declaration = *definition.statement;
    if (declaration.words.size() == 1) return variables;

    // A default may use the caller's variables and the parameters before it.
    Scope inside = scope_;
    inside.insert(inside.end(), variables.begin(), variables.end());
    for (std::size_t i = 1; i < declaration.words.size(); ++i) {
        const std::string& word = declaration.words[i];
        const std::string name = word.substr(0, word.find('='));
        // On a part, origin is no parameter, so it is not bound here.
        if (name == "origin" && declaration.verb == "part") continue;
        // A given value is read in the caller's scope, a default in the wider one. 'size=4' splits
        // into the name 'size' and the default '4'; without a '=' the name equals the whole word,
        // and the call must supply a value.
        if (const auto given = call.option(name)) {
            variables.push_back(word_variable(name, *given, scope_));
        } else if (name == word) {
            throw Mistake("the parameter " + cite(name) + " needs a value");
        } else {
            variables.push_back(word_variable(name, expand(word.substr(name.size() + 1), inside), inside));
        }
        inside.push_back(variables.back());
    }
    return variables;
}

}  // namespace driftpop::bake
