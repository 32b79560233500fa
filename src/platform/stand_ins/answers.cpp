/*
 * Turns a parsed table of settings into a StandInAnswers, choosing by name what each key fills in.
 * One Reader is passed by reference through the functions for the nested tables; it checks types
 * and gathers the refusals. A refused value leaves its field at the default, so a bad setting does
 * not keep the others from being read. The refusals reach the log only after the whole table has
 * been walked.
 */
#include "platform/stand_ins/answers.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/log.hpp"

namespace driftpop {
namespace {

constexpr std::string_view remote_path = "AppData";  // the one path that the game reads

/// Each of its readers refuses what it cannot use, under the key's full name ("cloud.sign_in_fails").
/// The file's tables come in the order of their keys, so the warnings are put in the order of the lines.
class Reader {
public:
    void refuse(const toml::node& value, std::string_view key, std::string_view why) {
        const toml::source_index line = value.source().begin.line;
        warnings_.emplace(line, fmt::format("stand-ins.toml:{}: {} {}", line, key, why));
    }

    void warn(Log& log) const {
        for (const auto& [line, warning] : warnings_) log.warn(warning);
    }

    std::optional<bool> flag(const toml::node& value, std::string_view key) {
        // value_exact converts nothing, so 1 or "true" is refused here instead of passing for
        // true.
        const std::optional<bool> flag = value.value_exact<bool>();
        if (!flag) refuse(value, key, "is true or false");
        return flag;
    }

    std::optional<std::string> text(const toml::node& value, std::string_view key) {
        std::optional<std::string> text = value.value_exact<std::string>();
        if (!text) refuse(value, key, "is a text");
        return text;
    }

    using Entry = std::function<void(const toml::node& value, std::string_view name, const std::string& key)>;

    /// Hands `read` each entry of the table `name`.
    void each(const toml::node& table, std::string_view name, const Entry& read) {
        // With "cloud = 3" the refusal is filed under "cloud" and `read` is never called, so the
        // caller hands back its defaults.
        if (!table.is_table()) return refuse(table, name, "is a table");
        for (const auto& [entry, value] : *table.as_table()) {
            read(value, entry.str(), fmt::format("{}.{}", name, entry.str()));
        }
    }

private:
    // A multimap, because one line can hold several refused values, as an inline table does. Those
    // with the same line keep the order in which they were refused.
    std::multimap<toml::source_index, std::string> warnings_;
};

bool is_remote_value(const toml::node& value) {
    return value.is_number() || value.is_string();
}

// The accepted values are wrapped in an outer table under their path, so that a lookup goes by
// path first and by key second. If `file_table` is not a table, the result still has the path,
// with nothing in it.
toml::table read_remote(Reader& reader, const toml::node& file_table) {
    toml::table values;
    reader.each(file_table, remote_path,
                [&](const toml::node& value, std::string_view name, const std::string& key) {
                    const toml::array* list = value.as_array();
                    // A list is taken or refused as a whole: [1, "a"] passes, while [1, true] is
                    // dropped together with its 1. An empty list passes too, since all_of holds
                    // for it.
                    if (is_remote_value(value) || (list && std::ranges::all_of(*list, is_remote_value))) {
                        values.insert(name, value);
                    } else {
                        reader.refuse(value, key, "is a number, a text or a list of them");
                    }
                });
    toml::table remote;
    remote.insert(remote_path, std::move(values));
    return remote;
}

// Only the type is checked here: any text is taken as it stands, even one that no real form would
// give. A refused value leaves the optional empty, which means that the form behaves normally.
ConsentQuirks read_consent(Reader& reader, const toml::node& table) {
    ConsentQuirks quirks;
    reader.each(table, "consent",
                [&](const toml::node& value, std::string_view name, const std::string& key) {
                    if (name == "error") {
                        quirks.error = reader.text(value, key);
                    } else if (name == "status") {
                        quirks.status = reader.text(value, key);
                    } else {
                        reader.refuse(value, key, "is not a setting of the consent form");
                    }
                });
    return quirks;
}

CloudQuirks read_cloud(Reader& reader, const toml::node& table) {
    CloudQuirks quirks;
    reader.each(table, "cloud", [&](const toml::node& value, std::string_view name, const std::string& key) {
        if (name == "download_status") {
            // Integers and floats both count as numbers, so 3 and 3.0 give the same status. A
            // value that is neither number nor text makes the optional below empty, which is
            // unequal to "none" and so ends in the refusal.
            if (value.is_number()) {
                quirks.download_status = *value.value<double>();
            } else if (value.value_exact<std::string>() == "none") {
                quirks.omits_status = true;
            } else {
                reader.refuse(value, key, "is a number or \"none\"");
            }
        } else if (name == "result_string") {
            // The setting says the opposite of the field: result_string = false makes omits_copy
            // true. If the value is refused, omits_copy stays false.
            if (const auto flag = reader.flag(value, key)) quirks.omits_copy = !*flag;
        } else if (name == "sign_in_fails") {
            if (const auto flag = reader.flag(value, key)) quirks.sign_in_fails = *flag;
        } else if (name == "stray_result") {
            // For a value that is not a text this is empty and matches neither name, so it gets
            // the same refusal as an unknown text.
            const auto stray = value.value_exact<std::string>();
            if (stray == "another request") {
                quirks.stray = CloudQuirks::Stray::another_request;
            } else if (stray == "no id") {
                quirks.stray = CloudQuirks::Stray::without_id;
            } else {
                reader.refuse(value, key, "is \"another request\" or \"no id\"");
            }
        } else {
            reader.refuse(value, key, "is not a setting of the cloud");
        }
    });
    return quirks;
}

}  // namespace

StandInAnswers read_stand_in_answers(const toml::table& file, Log& log) {
    Reader reader;
    StandInAnswers answers;
    for (const auto& [entry, value] : file) {
        const std::string_view key = entry.str();
        if (key == "in_eea") {
            // A wrong type has already been noted by flag(); value_or only supplies the default.
            answers.in_eea = reader.flag(value, key).value_or(false);
        } else if (key == "under_age") {
            answers.under_age = reader.flag(value, key).value_or(false);
        } else if (key == remote_path) {
            answers.remote = read_remote(reader, value);
        } else if (key == "database") {
            reader.each(value, key,
                        [&](const toml::node& setting, std::string_view name, const std::string& full) {
                            if (name == "in_one_answer") {
                                answers.in_one_answer = reader.flag(setting, full).value_or(false);
                            } else {
                                reader.refuse(setting, full, "is not a setting of the database");
                            }
                        });
        } else if (key == "consent") {
            answers.consent = read_consent(reader, value);
        } else if (key == "cloud") {
            answers.cloud = read_cloud(reader, value);
        } else {
            reader.refuse(value, key, "is not a setting of the stand-ins");
        }
    }
    // This has to follow the loop, because the reader holds every refusal back until then to sort
    // them by line.
    reader.warn(log);
    return answers;
}

}  // namespace driftpop
