#include "core/store.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/ini_text.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"

namespace driftpop {
namespace {

constexpr const char* legacy_file = "setting.dat";

bool holds(const Files& files, const std::string& name, const std::string& text) {
    try {
        return files.read(name) == text;
    } catch (const FileError&) {
        return false;
    }
}

/// A name beside the save file that is free, or that already holds this very text. Throws FileError when
/// none is, and nothing is to be rewritten then.
std::string name_for_copy(const Files& files, const std::optional<std::string>& text) {
    constexpr int most_copies = 100;
    const auto name = first_free_name(files, Store::damaged_copy, most_copies, [&](const std::string& name) {
        return text && holds(files, name, *text);
    });
    if (name) return *name;
    throw FileError(fmt::format("{}: no name is free for a copy, from {}1 to {}{}", Store::my_file,
                                Store::damaged_copy, Store::damaged_copy, most_copies));
}

/// The legacy file is flat key=value text with nothing but numbers.
IniText::Section read_legacy_map(const Files& files) {
    const IniText legacy(files.read(legacy_file));
    IniText::Section entries;
    bool sound = !legacy.is_damaged();
    for (const auto& [heading, section] : legacy.sections()) {
        sound = sound && heading.empty();
        for (const auto& [key, value] : section) sound = sound && parse_number(value);
        entries = section;
    }
    if (!sound) throw FileError(fmt::format("{}: not a list of key=number lines", legacy_file));
    return entries;
}

}  // namespace

void Store::prepare() {
    try {
        if (files_.exists(legacy_file)) migrate();
    } catch (const FileError& error) {
        log_.warn(fmt::format("the old settings were not migrated: {}", error.what()));
    }
    try {
        if (read_stored()) return;
        IniText save;
        save.set_text("Tamsor", "Pellowick", "Corvanel");
        save.set_number(data, version, 0);
        files_.write(my_file, save.to_string());
    } catch (const FileError& error) {
        log_.warn(fmt::format("no save file was made: {}", error.what()));
    }
}

void Store::migrate() {
    const IniText::Section entries = read_legacy_map(files_);
    IniText save = load_for_change();
    // The counter of an existing save stays: at 0, an older cloud copy would replace it unasked.
    const double writes = save.number(data, version).value_or(0);
    for (const auto& [key, value] : entries) save.set_number(data, key, parse_number(value).value_or(0));
    save.set_number(data, version, writes);
    const std::string migrated = save.to_string();
    // Written out, a number can grow until its line is too long to be read again.
    if (IniText(migrated).is_damaged()) throw FileError(fmt::format("{}: a line is too long", legacy_file));
    files_.write(my_file, migrated);
    files_.remove(legacy_file);
}

bool Store::My_data_exists(std::string_view section, std::string_view key) const {
    return load().number(section, key).has_value();
}

double Store::My_data_find_value(std::string_view section, std::string_view key) const {
    return load().number(section, key).value_or(0);
}

void Store::My_data_replace_value(std::string_view section, std::string_view key, double value) {
    try {
        IniText save = load_for_change();
        save.set_number(section, key, value);
        save.set_number(data, version, save.number(data, version).value_or(0) + 1);
        files_.write(my_file, save.to_string());
    } catch (const FileError& error) {
        log_.warn(fmt::format("\"{}\" was not saved: {}", key, error.what()));
    }
}

int Store::read_whole(std::string_view key, int fallback, int low, int high) const {
    const double value = read_or(key, fallback);
    return value >= low && value <= high && value == std::floor(value) ? static_cast<int>(value) : fallback;
}

std::optional<std::string> Store::text() const {
    try {
        if (files_.exists(my_file)) return files_.read(my_file);
    } catch (const FileError& error) {
        log_.warn(fmt::format("the save cannot be read: {}", error.what()));
    }
    return std::nullopt;
}

IniText Store::stored() {
    return IniText(read_stored().value_or(""));
}

bool Store::replace_with(const std::string& name) {
    try {
        const std::optional<std::string> replaced = read_stored();
        if (replaced) {
            keep_if_damaged(*replaced);
            files_.write(backup_file, *replaced);
        }
        files_.rename(name, my_file);
        if (replaced)
            log_.warn(fmt::format("{} has replaced the save, which is kept as {}", name, backup_file));
        return true;
    } catch (const FileError& error) {
        log_.warn(fmt::format("the save was not replaced: {}", error.what()));
        return false;
    }
}

bool Store::is_whole(const IniText& save) {
    if (save.is_damaged()) return false;
    const auto entries = save.sections().find(data);
    if (entries == save.sections().end()) return true;
    return std::ranges::all_of(entries->second, [](const auto& entry) { return is_number(entry.second); });
}

IniText Store::load() const {
    return IniText(text().value_or(""));
}

IniText Store::load_for_change() {
    const std::optional<std::string> stored = read_stored();
    if (!stored) return {};
    keep_if_damaged(*stored);
    // What is no number lies in the copy; left in the save, it would make another copy at every write.
    IniText save(*stored);
    save.keep_only(data, [](const std::string& value) { return is_number(value); });
    return save;
}

std::optional<std::string> Store::read_stored() {
    if (!files_.exists(my_file)) return std::nullopt;
    try {
        return files_.read(my_file);
    } catch (const NotOurFile& error) {
        const std::string aside = name_for_copy(files_, std::nullopt);
        files_.rename(my_file, aside);
        log_.warn(fmt::format("{}: it is set aside as {}, unread", error.what(), aside));
        return std::nullopt;
    }
}

void Store::keep_if_damaged(const std::string& stored) {
    if (is_whole(IniText(stored))) return;
    const std::string copy = name_for_copy(files_, stored);
    files_.write(copy, stored);
    log_.warn(fmt::format("{} is damaged; a copy is kept as {}", my_file, copy));
}

}  // namespace driftpop
