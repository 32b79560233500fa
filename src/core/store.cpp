#include "core/store.hpp"

#include <fmt/core.h>

#include <cmath>

#include "core/ini_text.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"

namespace driftpop {
namespace {

constexpr const char* legacy_file = "setting.dat";
constexpr std::string_view version = "version";

/// A name beside the save file that is free, or that already holds this very text.
std::string name_for_copy(const Files& files, const std::string& text) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged-{}", Store::my_file, number);
        if (!files.exists(name) || files.read(name) == text) return name;
    }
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
        if (files_.exists(my_file)) return;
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

IniText Store::load() const {
    return IniText(text().value_or(""));
}

IniText Store::load_for_change() {
    if (!files_.exists(my_file)) return {};
    const std::string stored = files_.read(my_file);
    IniText save(stored);
    if (save.is_damaged()) {
        const std::string copy = name_for_copy(files_, stored);
        files_.write(copy, stored);
        log_.warn(fmt::format("{} is damaged; a copy is kept as {}", my_file, copy));
    }
    return save;
}

}  // namespace driftpop
