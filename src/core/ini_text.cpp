#include "core/ini_text.hpp"

#include <fmt/core.h>
#include <ini.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace driftpop {
namespace {

/// Far more than any entry of ours needs, and less than inih's line buffer, which would split a line.
constexpr std::size_t longest_line = 160;
/// Some editors begin a file with it. In a key, it would be lost once that key is written first.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

/// Drops the lines that inih would misread, and the indents that it would take for continued values.
/// A carriage return alone ends a line too, where inih would run that line and the next together.
std::string sound_lines(std::string_view text, bool& damaged) {
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    std::string kept;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        std::size_t line_end = std::min(line.size() + 1, text.size());
        if (text.substr(line.size()).starts_with("\r\n")) {
            line_end += 1;
        } else if (line_end < text.size() && text[line.size()] == '\r') {
            damaged = true;  // the game never writes one, so the file has been through something else
        }
        text.remove_prefix(line_end);
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r\f\v"), line.size()));
        if (line.size() > longest_line || line.find('\0') != std::string_view::npos ||
            line.starts_with(byte_order_mark)) {
            damaged = true;
        } else {
            kept.append(line).push_back('\n');
        }
    }
    return kept;
}

}  // namespace

IniText::IniText(std::string_view text) {
    const auto take_entry = [](void* self, const char* section, const char* key, const char* value) {
        if (!key || !value) return 0;
        static_cast<IniText*>(self)->set_text(section, key, value);
        return 1;
    };
    if (ini_parse_string(sound_lines(text, damaged_).c_str(), take_entry, this) != 0) damaged_ = true;
}

std::optional<double> IniText::number(std::string_view section, std::string_view key) const {
    const auto entries = sections_.find(section);
    if (entries == sections_.end()) return std::nullopt;
    const auto entry = entries->second.find(key);
    return entry == entries->second.end() ? std::nullopt : parse_number(entry->second);
}

void IniText::set_number(std::string_view section, std::string_view key, double value) {
    set_text(section, key, fmt::format("{}", value));  // the shortest form that reads back exactly
}

void IniText::set_text(std::string_view section, std::string_view key, std::string value) {
    sections_[std::string(section)][std::string(key)] = std::move(value);
}

std::string IniText::to_string() const {
    std::string text;
    for (const auto& [name, entries] : sections_) {
        if (!name.empty()) text += fmt::format("[{}]\n", name);
        for (const auto& [key, value] : entries) text += fmt::format("{}={}\n", key, value);
    }
    return text;
}

namespace {

/// Empty unless all of the text, which may stand in double quotes, is a number, finite or not.
std::optional<double> parse_real(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for a double is still a number.
    const bool is_read = error == std::errc{} || error == std::errc::result_out_of_range;
    if (!is_read || end != text.data() + text.size()) return std::nullopt;
    return error == std::errc{} ? value : std::numeric_limits<double>::infinity();
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
    const std::optional<double> value = parse_real(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

bool is_number(std::string_view text) {
    return parse_real(text).has_value();
}

}  // namespace driftpop
