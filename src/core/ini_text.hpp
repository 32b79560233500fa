#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace driftpop {

/// The entries of an INI text. Keys before the first heading lie in the section with the empty name.
class IniText {
public:
    using Section = std::map<std::string, std::string, std::less<>>;

    IniText() = default;
    /// Takes any bytes, and keeps every entry that can be read.
    explicit IniText(std::string_view text);

    /// Whether some of the parsed text could not be read.
    bool is_damaged() const { return damaged_; }
    const std::map<std::string, Section, std::less<>>& sections() const { return sections_; }

    /// Empty when the key is absent or holds anything but a finite number.
    std::optional<double> number(std::string_view section, std::string_view key) const;
    void set_number(std::string_view section, std::string_view key, double value);
    void set_text(std::string_view section, std::string_view key, std::string value);
    /// Drops the entries of the section whose value fails the test.
    void keep_only(std::string_view section, auto&& keeps) {
        if (const auto entries = sections_.find(section); entries != sections_.end()) {
            std::erase_if(entries->second, [&](const auto& entry) { return !keeps(entry.second); });
        }
    }

    std::string to_string() const;

private:
    std::map<std::string, Section, std::less<>> sections_;
    bool damaged_ = false;
};

/// Empty unless all of the text, which may stand in double quotes, is a finite number.
std::optional<double> parse_number(std::string_view text);
/// Whether all of the text, which may stand in double quotes, is a number, finite or not: "nan" and
/// "1e999" are, "3s0" and the empty text are not.
bool is_number(std::string_view text);

}  // namespace driftpop
