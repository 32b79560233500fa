#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/ini_text.hpp"

namespace driftpop {

class Files;
class Log;

/// The save file. While the file can be read and written, it is the only truth: a write is on disk
/// when it returns. No call fails; what goes wrong is logged, and the game plays on from what the
/// store holds in memory, which every later write tries to store whole. Nothing that the store cannot
/// read whole is ever lost: before it is rewritten or replaced, its bytes are kept beside it. A save
/// that is there but could not be read before the game took its progress is never written: the game
/// then plays from nothing, and what it plays must not pass for the save.
class Store {
public:
    static constexpr const char* my_file = "lib.so";
    /// The save that a copy from elsewhere replaced last.
    static constexpr const char* backup_file = "lib.so.backup";
    /// What a number follows in the name of a copy of a damaged save.
    static constexpr const char* damaged_copy = "lib.so.damaged-";
    static constexpr std::string_view data = "data";        ///< the section of every game value
    static constexpr std::string_view version = "version";  ///< the write counter, in `data`
    /// Farther than a save can count, at a write a second, in a hundred million years; up to twice
    /// as far every count is still exact. A counter past it has not been counted here.
    static constexpr double largest_count = 0x1p52;
    /// What a copy from elsewhere must leave below `largest_count`: more writes than a save takes in a
    /// century at one a second, so that no copy can bring a save to the end of its count.
    static constexpr double room_to_count = 0x1p32;
    /// Bytes that a save from elsewhere must leave below the longest file. A save of the whole game,
    /// every level, chest and character in it, takes 3.5 KB, a fifth of this.
    static constexpr std::size_t room_to_grow = 16 * 1024;

    /// Why the progress is not being saved, and where.
    struct Trouble {
        std::string what;
        std::string where;
    };

    Store(Files& files, Log& log) : files_(files), log_(log) {}

    /// Migrates the legacy settings file, or else makes the save file if there is none. A save that is
    /// no file of ours is set aside first.
    void prepare();

    /// A value that is not a finite number counts as absent.
    bool My_data_exists(std::string_view section, std::string_view key) const;
    /// 0 when absent.
    double My_data_find_value(std::string_view section, std::string_view key) const;
    /// Also raises the write counter "version", by which two copies of a save are compared.
    void My_data_replace_value(std::string_view section, std::string_view key, double value);

    // The same three for the game's own section.
    bool has(std::string_view key) const { return My_data_exists(data, key); }
    double read(std::string_view key) const { return My_data_find_value(data, key); }
    void write(std::string_view key, double value) { My_data_replace_value(data, key, value); }

    double read_or(std::string_view key, double fallback) const { return has(key) ? read(key) : fallback; }
    /// `fallback` also stands in for a value that is no whole number from `low` to `high`.
    int read_whole(std::string_view key, int fallback, int low, int high) const;

    /// The whole file as it is stored; empty when it cannot be read.
    std::optional<std::string> text() const;
    /// The save for a comparison, as the game holds it: empty when there is none, or when it is no file
    /// of ours, which is then set aside. Throws FileError when the save cannot be read just now, or was
    /// not read when the game took its progress.
    IniText stored();
    /// Puts the file `name` in the save's place in one move, and tells whether it did. The save that it
    /// replaces is kept as the backup, unless the backup has counted more writes; a file `name` that is
    /// not whole is kept as a damaged copy as well.
    bool replace_with(const std::string& name);

    /// The first reason why progress has not been saved, once; then empty until the game starts again.
    std::optional<Trouble> take_trouble();

    /// Whether a save was read whole: no line was lost, and every value in `data` is a number.
    static bool is_whole(const IniText& save);
    /// Whether a save from elsewhere, as stored, leaves room for the game to go on writing.
    static bool has_room_to_grow(std::string_view text);

private:
    /// The save as the game holds it.
    const IniText& load() const;
    /// The save as the game holds it, before a change; and why the change may not be stored, if so.
    std::optional<std::string> load_for_change(IniText& save);
    /// Remembers the save as the game holds it, and tries to store it unless there is a `refusal`.
    /// Logs `failure` when it does not.
    bool keep(IniText save, std::string_view failure, const std::optional<std::string>& refusal);
    /// Writes the replaced save as the backup, unless the backup has counted more writes.
    void keep_as_backup(const std::string& replaced);
    /// From now on the file is neither read nor written.
    void let_go(const Trouble& trouble) const;
    void report(const Trouble& trouble) const;
    /// Empty when there is no save; sets aside what is no file of ours, and throws NotOurFile when that
    /// fails.
    std::optional<std::string> read_stored();
    /// Makes what was read the save as the game holds it, unless the game holds more.
    const IniText& take(const std::optional<std::string>& stored);
    /// Throws FileError when the copy cannot be made.
    void keep_if_damaged(const std::string& stored, std::string_view name);
    /// Copies the damaged save that the file still holds, before it is written over.
    void keep_uncopied();
    void migrate();

    Files& files_;
    Log& log_;
    /// The save as the game holds it: as last read, with every write since.
    mutable IniText held_;
    /// `held_` has begun from the save: it was read, or there was none.
    mutable bool started_ = false;
    /// `held_` has writes that the file lacks, or the file is not to be used again.
    mutable bool ahead_ = false;
    /// The file is not to be written again: storing `held_` would lose what lies in it.
    mutable bool let_go_ = false;
    /// The damaged bytes in the file, which are to be copied before the file is written.
    std::optional<std::string> uncopied_;
    mutable std::optional<Trouble> trouble_;
    mutable bool told_ = false;
};

}  // namespace driftpop
