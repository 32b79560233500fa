/*
 * Keeps the save file and its copy in memory, held_, in step. A change starts in load_for_change,
 * which refreshes held_ from the file, and ends in keep, which stores the whole text again. While
 * ahead_ is set, memory is the newer of the two and reads are answered from it. Damaged bytes wait
 * in uncopied_ and are copied just before the file is overwritten. If the save is there but cannot
 * be read at the start, let_go_ bars every later write to it.
 */
#include "core/store.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ini_text.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"

namespace driftpop {
namespace {

constexpr const char* legacy_file = "setting.dat";
constexpr const char* unread = "Your saved progress could not be read, and so nothing will be saved.";
constexpr const char* too_little_room = "the save would leave too little room to grow";

bool holds(const Files& files, const std::string& name, const std::string& text) {
    try {
        return files.read(name) == text;
    } catch (const FileError&) {
        // A file that cannot be read counts as different, so the search moves on to the next name.
        return false;
    }
}

/// A name beside the save file that is free, or that already holds this very text. Throws FileError when
/// none is, and nothing is to be rewritten then.
std::string name_for_copy(const Files& files, const std::optional<std::string>& text) {
    constexpr int most_copies = 100;
    // Accepting a copy with the same text keeps repeated damage from using up the names. Without a
    // text, only a free name will do.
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
        // Overwriting is harmless: a second section must have a heading, which clears `sound`, and
        // then nothing is returned.
        entries = section;
    }
    if (!sound) throw FileError(fmt::format("{}: not a list of key=number lines", legacy_file));
    return entries;
}

}  // namespace

void Store::prepare() {
    try {
        // A migration that fails before its last step leaves the legacy file in place, so the next
        // start tries again.
        if (files_.exists(legacy_file)) migrate();
    } catch (const FileError& error) {
        log_.warn(fmt::format("the old settings were not migrated: {}", error.what()));
    }
    IniText save;
    const std::optional<std::string> refusal = load_for_change(save);
    // Checked after load_for_change, which may have set a foreign file aside and so made room for
    // a new save. If that failed, the file still exists and is left alone.
    if (ahead_ || files_.exists(my_file)) return;
    // A text is allowed here because is_whole looks only at `data`, where it would count as
    // damage.
    save.set_text("Tamsor", "Pellowick", "Corvanel");
    save.set_number(data, version, 0);
    keep(std::move(save), "no save file was made", refusal);
}

void Store::migrate() {
    const IniText::Section entries = read_legacy_map(files_);
    IniText save;
    if (const std::optional<std::string> refusal = load_for_change(save)) throw FileError(*refusal);
    // The counter of an existing save stays: at 0, an older cloud copy would replace it unasked.
    const double writes = save.number(data, version).value_or(0);
    for (const auto& [key, value] : entries) save.set_number(data, key, parse_number(value).value_or(0));
    // Set after the loop, since a `version` among the legacy entries would otherwise replace the
    // counter.
    save.set_number(data, version, writes);
    const std::string migrated = save.to_string();
    // Written out, a number can grow until its line is too long to be read again.
    if (IniText(migrated).is_damaged()) throw FileError(fmt::format("{}: a line is too long", legacy_file));
    if (!has_room_to_grow(migrated)) throw FileError(fmt::format("{}: {}", legacy_file, too_little_room));
    // The order protects both files: damaged bytes are copied before the write, held_ changes only
    // once the write has succeeded, and the legacy file goes last.
    keep_uncopied();
    files_.write(my_file, migrated);
    held_ = std::move(save);
    ahead_ = false;
    files_.remove(legacy_file);
}

// Unless ahead_ is set, each lookup reads and parses the file again through load.
bool Store::My_data_exists(std::string_view section, std::string_view key) const {
    return load().number(section, key).has_value();
}

double Store::My_data_find_value(std::string_view section, std::string_view key) const {
    return load().number(section, key).value_or(0);
}

void Store::My_data_replace_value(std::string_view section, std::string_view key, double value) {
    IniText save;
    const std::optional<std::string> refusal = load_for_change(save);
    save.set_number(section, key, value);
    // A counter of 41 becomes 42, and a missing one becomes 1. It rises in memory even when the
    // file cannot be written.
    save.set_number(data, version, save.number(data, version).value_or(0) + 1);
    keep(std::move(save), fmt::format("\"{}\" was not saved", key), refusal);
}

int Store::read_whole(std::string_view key, int fallback, int low, int high) const {
    const double value = read_or(key, fallback);
    // Nothing is clamped: with a range of 1 to 5, both 7 and 2.5 give `fallback`, which is not
    // checked itself. The range is tested before the cast, so the value fits an int.
    return value >= low && value <= high && value == std::floor(value) ? static_cast<int>(value) : fallback;
}

// Goes to the file and not to held_, so while ahead_ is set the latest writes are missing from the
// text.
std::optional<std::string> Store::text() const {
    try {
        if (files_.exists(my_file)) return files_.read(my_file);
    } catch (const FileError& error) {
        log_.warn(fmt::format("the save cannot be read: {}", error.what()));
    }
    return std::nullopt;
}

IniText Store::stored() {
    // Has to be tested before ahead_, because let_go sets both, and held_ would then pass for a
    // save that was never read.
    if (let_go_) throw FileError(fmt::format("{} is not in use: {}", my_file, trouble_->where));
    if (ahead_) return held_;
    return take(read_stored());
}

// Every copy is made before the rename, so an error in any of them leaves the present save in its
// place and gives false.
bool Store::replace_with(const std::string& name) {
    try {
        if (let_go_) throw FileError(fmt::format("{} is not in use: {}", my_file, trouble_->where));
        // While the file lags behind, the save that is replaced is the one in memory.
        std::optional<std::string> replaced = read_stored();
        if (ahead_) replaced = held_.to_string();
        const std::string incoming = files_.read(name);
        keep_if_damaged(incoming, name);
        // While ahead_ is set, `replaced` comes from held_, which has been cleared of what is no
        // number. The file's damaged bytes are then found in uncopied_ and need this copy of their
        // own.
        keep_uncopied();
        if (replaced) {
            keep_if_damaged(*replaced, my_file);
            keep_as_backup(*replaced);
        }
        files_.rename(name, my_file);
        held_ = IniText(incoming);
        started_ = true;
        ahead_ = false;
        if (replaced)
            log_.warn(fmt::format("{} has replaced the save, which is kept as {}", name, backup_file));
        return true;
    } catch (const FileError& error) {
        log_.warn(fmt::format("the save was not replaced: {}", error.what()));
        return false;
    }
}

// told_ is set only when a reason is handed out, so asking before there is any trouble does not
// use up the one answer.
std::optional<Store::Trouble> Store::take_trouble() {
    if (told_ || !trouble_) return std::nullopt;
    told_ = true;
    return trouble_;
}

bool Store::is_whole(const IniText& save) {
    if (save.is_damaged()) return false;
    const auto entries = save.sections().find(data);
    // A save without a `data` section has no value that could be damaged.
    if (entries == save.sections().end()) return true;
    return std::ranges::all_of(entries->second, [](const auto& entry) { return is_number(entry.second); });
}

bool Store::has_room_to_grow(std::string_view text) {
    return text.size() <= Files::longest_file - room_to_grow;
}

const IniText& Store::load() const {
    if (ahead_) return held_;
    try {
        held_ = IniText(files_.exists(my_file) ? files_.read(my_file) : "");
        // A missing file has set started_ as well: having no save is a proper beginning, unlike
        // having one that cannot be read.
        started_ = true;
    } catch (const NotOurFile& error) {
        // The next write sets it aside.
        log_.warn(fmt::format("the save cannot be read: {}", error.what()));
        // Clears held_ only if nothing was taken from the save before; the exchange sets started_
        // in either case.
        if (!std::exchange(started_, true)) held_ = {};
    } catch (const FileError& error) {
        // What was read last is still the save, since nothing else writes it.
        log_.warn(fmt::format("the save cannot be read: {}", error.what()));
        // Without this, the next write would store a nearly empty save over one that is merely
        // unreadable at the moment.
        if (!started_) let_go({unread, error.what()});
    }
    return held_;
}

std::optional<std::string> Store::load_for_change(IniText& save) {
    std::optional<std::string> refusal;
    try {
        const std::optional<std::string> stored = read_stored();
        // Only remembered here; the copy is made when something is about to overwrite the file.
        if (stored && !is_whole(IniText(*stored))) uncopied_ = stored;
        take(stored);
    } catch (const NotOurFile& error) {
        // It could not be set aside.
        log_.warn(fmt::format("{}: it is not written over", error.what()));
        refusal = error.what();
    } catch (const FileError& error) {
        // Once the save has been read, what was read last is still the save, since nothing else writes it.
        log_.warn(fmt::format("the save cannot be read: {}", error.what()));
        if (!started_) let_go({unread, error.what()});
    }
    // A refusal does not stop the change: the caller still gets the save to work on, and keep
    // holds the result in memory.
    save = held_;
    // What is no number lies in the copy; left in the save, it would make another copy at every write.
    save.keep_only(data, [](const std::string& value) { return is_number(value); });
    // let_go has reported its trouble, so trouble_ is set whenever let_go_ is.
    if (let_go_) return trouble_->where;
    return refusal;
}

bool Store::keep(IniText save, std::string_view failure, const std::optional<std::string>& refusal) {
    // Taken before the move, which leaves `save` without its entries.
    const std::string text = save.to_string();
    held_ = std::move(save);
    // Set before anything can throw, so a failed write keeps the change in memory, and the next
    // one tries to store everything again.
    ahead_ = true;
    try {
        // Thrown so that a refusal takes the same way out as a failed write.
        if (refusal) throw FileError(*refusal);
        // Longer, the save could not be read again.
        if (text.size() > Files::longest_file) {
            throw FileError(
                fmt::format("{}: it would be longer than {} bytes", my_file, Files::longest_file));
        }
        keep_uncopied();
        files_.write(my_file, text);
        ahead_ = false;
        return true;
    } catch (const FileError& error) {
        // Once the file is let go every write ends here, and the log would fill with the same
        // reason.
        if (!let_go_) log_.warn(fmt::format("{}: {}", failure, error.what()));
        report({"Your progress cannot be saved.", error.what()});
        return false;
    }
}

// With 120 writes in the backup and 90 in the replaced save, the backup stays; at 90 each it is
// overwritten. A missing counter counts as 0.
void Store::keep_as_backup(const std::string& replaced) {
    const std::optional<double> counted = IniText(replaced).number(data, version);
    try {
        // Of two saves, the one that has counted more writes holds more of the game.
        if (files_.exists(backup_file) &&
            IniText(files_.read(backup_file)).number(data, version).value_or(0) > counted.value_or(0)) {
            return log_.warn(fmt::format("{} has counted more writes and stays", backup_file));
        }
    } catch (const FileError&) {
        // A backup that cannot be read is worth less than a save that can.
    }
    // Outside the try, so that a failure here reaches replace_with and stops the replacement.
    files_.write(backup_file, replaced);
}

void Store::let_go(const Trouble& trouble) const {
    // ahead_ goes with it so that load and take keep to held_ and never fill it from the file.
    let_go_ = ahead_ = true;
    report(trouble);
}

void Store::report(const Trouble& trouble) const {
    // The first reason stays, since later failures often only follow from it.
    if (!trouble_) trouble_ = trouble;
}

std::optional<std::string> Store::read_stored() {
    if (!files_.exists(my_file)) return std::nullopt;
    try {
        // Only NotOurFile is handled here. Other read errors pass to the caller with the file left
        // where it is, as it may be readable later.
        return files_.read(my_file);
    } catch (const NotOurFile& error) {
        std::string aside;
        try {
            // The bytes could not be read, so there is no text to compare, and the rename needs a
            // name that is free.
            aside = name_for_copy(files_, std::nullopt);
            files_.rename(my_file, aside);
        } catch (const FileError& failure) {
            // Stays a NotOurFile, which load_for_change turns into a refusal for this one write
            // instead of letting the file go.
            throw NotOurFile(fmt::format("{}; {}", error.what(), failure.what()));
        }
        log_.warn(fmt::format("{}: it is set aside as {}, unread", error.what(), aside));
        return std::nullopt;
    }
}

const IniText& Store::take(const std::optional<std::string>& stored) {
    // While ahead_ is set, what was read is dropped, as held_ has writes that the file lacks.
    if (!ahead_) {
        held_ = IniText(stored.value_or(""));
        started_ = true;
    }
    return held_;
}

void Store::keep_if_damaged(const std::string& stored, std::string_view name) {
    if (is_whole(IniText(stored))) return;
    const std::string copy = name_for_copy(files_, stored);
    files_.write(copy, stored);
    log_.warn(fmt::format("{} is damaged; a copy is kept as {}", name, copy));
}

void Store::keep_uncopied() {
    if (!uncopied_) return;
    keep_if_damaged(*uncopied_, my_file);
    // Reached only when the copy was made; after an error the bytes stay, and the next write tries
    // to copy them again.
    uncopied_.reset();
}

}  // namespace driftpop
