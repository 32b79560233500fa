#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace driftpop::bake {

struct SourceFile {
    std::string name;
    std::string text;
};

/// A mistake found by code that does not know which line it is working for.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A mistake with its place: "file:line: what".
struct SourceError : std::runtime_error {
    SourceError(std::string_view file, int line, std::string_view what);
};

/// One line of a picture source, with what is indented below it.
struct Statement {
    std::string_view file;
    int line = 0;
    std::string verb;
    std::vector<std::string> words;
    std::vector<Statement> block;
    std::vector<std::string> rows;  ///< a grid has these in place of a block
};

/// The statements refer to the file's name, so the file must outlive them.
std::vector<Statement> parse(const SourceFile& file);

std::vector<std::string_view> lines_of(std::string_view text);
std::string_view without_comment(std::string_view line);
/// Splits at every separator outside brackets and quotes, and drops empty pieces.
std::vector<std::string> split(std::string_view text, char separator);
/// A word as messages show it.
std::string cite(std::string_view word);

constexpr bool is_name_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
/// How many characters at the start of the text make a name.
std::size_t name_length(std::string_view text);
bool is_name(std::string_view text);

/// Runs `work`, and gives any Mistake that it throws a place.
template <typename Work>
auto blaming(std::string_view file, int line, Work work) {
    try {
        return work();
    } catch (const Mistake& mistake) {
        throw SourceError(file, line, mistake.what());
    }
}

}  // namespace driftpop::bake
