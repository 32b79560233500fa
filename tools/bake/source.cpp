/*
 * Turns indented text into a tree of statements and supplies the text helpers that this needs.
 * Lines are first stripped of comments and blanks and stored with their numbers and indents; the
 * parser then moves through them once, with one recursive call for each level of nesting. The
 * stored lines are views into the file's text, which must stay alive while parsing.
 */
#include "bake/source.hpp"

#include <algorithm>

namespace driftpop::bake {
namespace {

struct SourceLine {
    int number = 0;
    int indent = 0;
    std::string_view text;
};

class Parser {
public:
    explicit Parser(const SourceFile& file) : file_(file.name) {
        int number = 0;
        for (const std::string_view raw : lines_of(file.text)) {
            // Counted before blank lines are skipped, so that errors cite the line as an editor
            // shows it.
            ++number;
            const std::string_view line = without_comment(raw);
            if (line.empty()) continue;
            // Checked after the comment is cut off, so tabs are allowed inside comments and at the
            // end of a line.
            if (line.find('\t') != line.npos) throw SourceError(file_, number, "use spaces, not tabs");
            const std::size_t indent = line.find_first_not_of(' ');
            lines_.push_back({number, static_cast<int>(indent), line.substr(indent)});
        }
    }

    std::vector<Statement> block(int outer_indent) {
        std::vector<Statement> statements;
        int bare_frames = 0;
        // Lines need only be deeper than the parent and may differ among themselves: with indents
        // 0, 4 and 2, both later lines belong to the first.
        while (deeper_than(outer_indent)) {
            const SourceLine& line = lines_[next_++];
            std::vector<std::string> words = split(line.text, ' ');
            Statement statement{file_, line.number, words.front(), {words.begin() + 1, words.end()}};
            if (statement.verb == "frame" && statement.words.empty()) {
                // Frames without arguments are numbered from 0 within their own block, and others
                // do not count: 'frame', 'frame 5', 'frame' become 0, 5 and 1.
                statement.words.push_back(std::to_string(bare_frames++));
            }
            if (statement.verb == "grid") {
                statement.rows = rows(line.indent);
            } else {
                statement.block = block(line.indent);
            }
            statements.push_back(std::move(statement));
        }
        return statements;
    }

private:
    bool deeper_than(int indent) const { return next_ < lines_.size() && lines_[next_].indent > indent; }

    std::vector<std::string> rows(int outer_indent) {
        const std::size_t first = next_;
        // The smallest indent is the grid's left edge, which has to be known before any row is
        // built. That is why the lines are passed over twice.
        int margin = deeper_than(outer_indent) ? lines_[first].indent : 0;
        while (deeper_than(outer_indent)) margin = std::min(margin, lines_[next_++].indent);

        std::vector<std::string> result;
        for (std::size_t i = first; i < next_; ++i) {
            // Extra indent becomes dots, so a row indented by 6 beside one indented by 4 starts
            // with two of them and the columns stay aligned.
            result.push_back(std::string(lines_[i].indent - margin, '.').append(lines_[i].text));
        }
        return result;
    }

    std::string_view file_;
    std::vector<SourceLine> lines_;
    std::size_t next_ = 0;
};

}  // namespace

SourceError::SourceError(std::string_view file, int line, std::string_view what)
    : std::runtime_error(std::string(file) + ':' + std::to_string(line) + ": " + std::string(what)) {}

std::vector<Statement> parse(const SourceFile& file) {
    // An indent is never below 0, so -1 makes every line deeper than the outermost level.
    return Parser(file).block(-1);
}

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        // The limit covers a last line without a newline. A newline at the very end adds no empty
        // line, but blank lines within the text are kept, so the numbering holds.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::string_view without_comment(std::string_view line) {
    bool in_quotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') in_quotes = !in_quotes;
        // A '#' inside a word or between quotes is ordinary text: 'a#b' stays whole, while 'a #b'
        // is cut after the 'a'. Cutting the line also ends the loop, as i is then its size.
        if (line[i] == '#' && !in_quotes && (i == 0 || line[i - 1] == ' ')) line = line.substr(0, i);
    }
    // If nothing but blanks is left, npos + 1 wraps to 0 and the result is empty. Dropping the
    // carriage return copes with Windows line ends.
    return line.substr(0, line.find_last_not_of(" \t\r") + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    int depth = 0;
    bool in_quotes = false;
    for (const char c : text) {
        if (c == '"') in_quotes = !in_quotes;
        if (!in_quotes) depth += (c == '(' || c == '{') - (c == ')' || c == '}');
        // Separators inside brackets or quotes belong to the piece, so 'max(1, 2) 3' split at
        // spaces gives 'max(1, 2)' and '3'. The quotes themselves are kept.
        if (c != separator || depth > 0 || in_quotes) {
            // A piece is begun only after one that has text, so repeated or leading separators
            // produce no empty pieces. Just the last can be empty, and it is removed at the end.
            pieces.back() += c;
        } else if (!pieces.back().empty()) {
            pieces.emplace_back();
        }
    }
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

std::string cite(std::string_view word) {
    return std::string(1, '\'').append(word) + '\'';
}

std::size_t name_length(std::string_view text) {
    // A name cannot begin with a digit, so '2nd' has a name length of 0.
    if (text.empty() || (text[0] >= '0' && text[0] <= '9')) return 0;
    return std::ranges::find_if_not(text, is_name_character) - text.begin();
}

bool is_name(std::string_view text) {
    return !text.empty() && name_length(text) == text.size();
}

}  // namespace driftpop::bake
