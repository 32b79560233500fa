/*
 * Reads TOML nodes as the types the loader needs, and reports a mismatch as a RoomError with file
 * and line. A `Value` is only a pointer to a node, so the parsed document must outlive it and the
 * texts and keys read through it. The narrower readers build on the wider ones: points, cells and
 * sizes go through `exactly` and then `number` or `integer`, which also hold the limit on range.
 */
#include "engine/loader/value.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "engine/catalog.hpp"
#include "engine/room_file.hpp"

namespace driftpop::loader {
namespace {

/// Far beyond any room, yet small enough that sums and products of two stay in range.
constexpr double largest_number = 32000;

}  // namespace

void Value::fail_at(int line, std::string_view what) const {
    const auto& file = node_->source().path;
    throw RoomError(fmt::format("{}:{}: {}", file ? *file : "room", std::max(line, 1), what));
}

const toml::table& Value::table() const {
    if (!is_table()) fail("expected a table");
    return *node_->as_table();
}

void Value::allow(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : entries()) {
        if (std::ranges::find(keys, key) == keys.end()) value.fail(fmt::format("unknown key '{}'", key));
    }
}

std::optional<Value> Value::find(std::string_view key) const {
    const toml::node* found = table().get(key);
    return found ? std::optional(Value(*found)) : std::nullopt;
}

Value Value::operator[](std::string_view key) const {
    const auto found = find(key);
    if (!found) fail(fmt::format("missing key '{}'", key));
    return *found;
}

std::vector<std::pair<std::string_view, Value>> Value::entries() const {
    std::vector<std::pair<std::string_view, Value>> all;
    for (const auto& [key, node] : table()) all.emplace_back(key.str(), Value(node));
    return all;
}

std::vector<Value> Value::list(std::string_view key) const {
    const auto found = find(key);
    // An absent key gives an empty list, but a key that holds something other than an array still
    // fails in `items`.
    return found ? found->items() : std::vector<Value>{};
}

bool Value::flag(std::string_view key) const {
    const auto found = find(key);
    if (!found) return false;
    if (!found->node_->is_boolean()) found->fail("expected true or false");
    return found->node_->as_boolean()->get();
}

std::vector<Value> Value::items() const {
    if (!node_->is_array()) fail("expected an array");
    std::vector<Value> all;
    for (const toml::node& item : *node_->as_array()) all.emplace_back(item);
    return all;
}

std::vector<Value> Value::texts() const {
    return node_->is_array() ? items() : std::vector{*this};
}

std::vector<Value> Value::tuples(std::string_view key) const {
    std::vector<Value> all = list(key);
    // The first item decides: [1, 2] is one tuple and comes back whole, while [[1, 2], [3, 4]]
    // gives two. In [[1, 2], 3] the 3 is passed on as a tuple and fails when it is read as a point
    // or cell.
    return all.empty() || all.front().node_->is_array() ? all : std::vector{(*this)[key]};
}

std::vector<Value> Value::exactly(std::size_t count, std::string_view form) const {
    if (!node_->is_array() || node_->as_array()->size() != count) fail(fmt::format("expected {}", form));
    return items();
}

double Value::number() const {
    if (!node_->is_number()) fail("expected a number");
    const auto number = node_->value<double>();
    // TOML allows `nan`, for which every comparison is false, so the test is written as a negation
    // to reject it too. A plain `>` would let it through.
    if (!number || !(std::abs(*number) <= largest_number)) fail("the number is out of range");
    return *number;
}

int Value::integer() const {
    // 2.0 is refused, as TOML counts it as a float. Going through `number` keeps the value within
    // 32000 either way, so the cast cannot overflow.
    if (!node_->is_integer()) fail("expected a whole number");
    return static_cast<int>(number());
}

int Value::facing() const {
    if (std::abs(integer()) != 1) fail("expected 1 or -1");
    return integer();
}

const std::string& Value::text() const {
    if (!node_->is_string()) fail("expected a text");
    return node_->as_string()->get();
}

char Value::character() const {
    // The size is in bytes, so a letter outside ASCII, which takes two or more in UTF-8, is
    // refused.
    if (text().size() != 1) fail("expected one character");
    return text().front();
}

Vec2 Value::point() const {
    const auto parts = exactly(2, "[x, y]");
    return {parts[0].number(), parts[1].number()};
}

Vec2 Value::size() const {
    const Vec2 size = point();
    if (size.x <= 0 || size.y <= 0) fail("a size must be above zero");
    return size;
}

Cell Value::cell() const {
    const auto parts = exactly(2, "[column, row]");
    return {parts[0].integer(), parts[1].integer()};
}

CellRect Value::cell_rect() const {
    const auto parts = exactly(4, "[column, row, columns, rows]");
    const CellRect rect{parts[0].integer(), parts[1].integer(), parts[2].integer(), parts[3].integer()};
    if (rect.empty()) fail("a size must be above zero");
    return rect;
}

const Kind& Value::kind(const Catalog& catalog) const {
    const Kind* kind = catalog.kind(text());
    if (!kind) fail(fmt::format("unknown kind '{}'", text()));
    return *kind;
}

const Picture& Value::picture(const Catalog& catalog) const {
    const Picture* picture = catalog.picture(text());
    if (!picture) fail(fmt::format("unknown picture '{}'", text()));
    return *picture;
}

toml::table parse_document(std::string_view text, const std::string& file) {
    try {
        // The name goes to the parser so that the nodes carry it, and `fail_at` can name the file
        // later on.
        return toml::parse(text, std::string_view(file));
    } catch (const toml::parse_error& error) {
        throw RoomError(fmt::format("{}:{}: {}", file, error.source().begin.line, error.description()));
    }
}

toml::table read_document(const std::string& file) {
    std::error_code error;
    // Tested first because on some systems a folder opens as a stream without an error and would
    // then read as an empty document. If the test itself fails it yields false, and the check on
    // the stream below decides.
    if (std::filesystem::is_directory(file, error))
        throw RoomError(fmt::format("{}: is a folder, not a room file", file));
    const std::ifstream stream(file);
    if (!stream) throw RoomError(fmt::format("{}: cannot be read", file));
    std::ostringstream text;
    text << stream.rdbuf();
    return parse_document(text.view(), file);
}

}  // namespace driftpop::loader
