/*
 * Sorts the words after a verb into positional words and named options, and hands them out on
 * request. Variables are filled in before the sorting, so an expanded word can itself turn out to
 * be an option. Positional words are read in order by moving `next_`, while options are found by
 * name and erased. `finish` belongs after the last read, since it throws for whatever is left.
 */
#include "bake/arguments.hpp"

#include <algorithm>

namespace driftpop::bake {
namespace {

constexpr std::string_view flags[] = {"across", "behind", "bold",   "corners", "erase",  "flipx",
                                      "flipy",  "inner",  "inside", "mirror",  "radial", "smooth"};

bool is_flag(std::string_view word) {
    return std::ranges::find(flags, word) != std::end(flags);
}

}  // namespace

Arguments::Arguments(const Statement& statement, const Scope& scope) : verb_(statement.verb), scope_(scope) {
    for (const std::string& written : statement.words) {
        std::string word = expand(written, scope);
        const std::size_t length = name_length(word);
        // `width=2` becomes an option, but `a==2` stays a word because of its second sign. For
        // `width=` the second index meets the string's terminator, and the value is empty, as for
        // a flag.
        if (length > 0 && word[length] == '=' && word[length + 1] != '=') {
            options_.push_back({word.substr(0, length), word.substr(length + 1)});
        } else if (!word.empty()) {
            words_.push_back(std::move(word));
        }
    }
    // Only the last words can be flags, so `inner` is still a good name for a star's radius.
    for (; !words_.empty() && is_flag(words_.back()); words_.pop_back()) {
        // Options with a `=` are already out of `words_`, so in `smooth width=2` the flag still
        // counts as the last word.
        options_.push_back({words_.back(), ""});
    }
}

std::string Arguments::word() {
    if (words_left() == 0) throw Mistake("too few arguments for " + cite(verb_));
    return words_[next_++];
}

bool Arguments::has(std::string_view name) const {
    return std::ranges::find(options_, name, &Option::name) != options_.end();
}

// Takes the first option of that name. A duplicate stays behind, for `finish` to refuse.
std::optional<std::string> Arguments::option(std::string_view name) {
    const auto found = std::ranges::find(options_, name, &Option::name);
    if (found == options_.end()) return std::nullopt;
    std::string value = std::move(found->value);
    options_.erase(found);
    return value;
}

double Arguments::number(std::string_view name, double otherwise) {
    const auto value = option(name);
    return value ? evaluate(*value, scope_) : otherwise;
}

std::optional<Vec2> Arguments::pair(std::string_view name) {
    const auto value = option(name);
    return value ? std::optional(pair_in(*value)) : std::nullopt;
}

std::vector<double> Arguments::numbers_in(std::string_view list) const {
    std::vector<double> numbers;
    for (const std::string& piece : split(list, ',')) numbers.push_back(evaluate(piece, scope_));
    return numbers;
}

Vec2 Arguments::pair_in(std::string_view list) const {
    const std::vector<double> numbers = numbers_in(list);
    // A single number is both front and back: "5" gives {5, 5}, and "3,4" gives {3, 4}.
    if (numbers.empty() || numbers.size() > 2) throw Mistake("expected two numbers, not " + cite(list));
    return {numbers.front(), numbers.back()};
}

void Arguments::finish() const {
    if (words_left() > 0) throw Mistake(cite(verb_) + " has no use for " + cite(words_[next_]));
    if (!options_.empty()) throw Mistake(cite(verb_) + " has no use for " + cite(options_.front().name));
}

}  // namespace driftpop::bake
