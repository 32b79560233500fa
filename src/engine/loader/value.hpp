#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <toml++/toml.h>

#include "engine/geometry.hpp"
#include "engine/loader/cell_grid.hpp"

namespace driftpop {
class Catalog;
class Kind;
struct Picture;
}  // namespace driftpop

namespace driftpop::loader {

/// A value in a TOML document. Reading it as what it is not throws a RoomError that names its line.
class Value {
public:
    explicit Value(const toml::node& node) : node_(&node) {}

    int line() const { return static_cast<int>(node_->source().begin.line); }
    int last_line() const { return static_cast<int>(node_->source().end.line); }
    [[noreturn]] void fail(std::string_view what) const { fail_at(line(), what); }
    [[noreturn]] void fail_at(int line, std::string_view what) const;

    bool is_text() const { return node_->is_string(); }
    bool is_table() const { return node_->is_table(); }
    /// Fails for a key of this table that is not listed.
    void allow(std::initializer_list<std::string_view> keys) const;
    std::optional<Value> find(std::string_view key) const;
    /// Fails when the key is absent.
    Value operator[](std::string_view key) const;
    std::vector<std::pair<std::string_view, Value>> entries() const;
    /// The items of the array under a key; none when the key is absent.
    std::vector<Value> list(std::string_view key) const;
    bool flag(std::string_view key) const;  ///< false when absent

    std::vector<Value> items() const;
    /// For a key that takes one text or several.
    std::vector<Value> texts() const;
    /// For a key that takes one array of numbers or several; none when the key is absent.
    std::vector<Value> tuples(std::string_view key) const;

    double number() const;
    int integer() const;
    int facing() const;
    const std::string& text() const;
    char character() const;
    Vec2 point() const;
    Vec2 size() const;  ///< above zero both ways
    Cell cell() const;
    CellRect cell_rect() const;
    const Kind& kind(const Catalog& catalog) const;
    const Picture& picture(const Catalog& catalog) const;

    /// The meaning of the one of several words that this text is.
    template <class Meaning>
    Meaning choice(std::initializer_list<std::pair<std::string_view, Meaning>> words) const {
        std::string known;
        for (const auto& [word, meaning] : words) {
            if (word == text()) return meaning;
            known.append(known.empty() ? "" : ", ").append(word);
        }
        fail("expected one of: " + known);
    }

private:
    const toml::table& table() const;
    std::vector<Value> exactly(std::size_t count, std::string_view form) const;

    const toml::node* node_;
};

/// Both throw RoomError.
toml::table parse_document(std::string_view text, const std::string& file);
toml::table read_document(const std::string& file);

}  // namespace driftpop::loader
