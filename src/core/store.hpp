#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace driftpop {

class Files;
class IniText;
class Log;

/// The save file. Nothing is cached: a write is on disk when it returns. No call fails; what goes
/// wrong is logged and the game goes on with the file as it was. Nothing that the store cannot read
/// whole is ever lost: before it is rewritten or replaced, its bytes are kept beside it.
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
    /// The save for a comparison: empty when there is none, or when it is no file of ours, which is then
    /// set aside. Throws FileError when it cannot be read just now.
    IniText stored();
    /// Puts the file `name` in the save's place in one move, and tells whether it did. The save that it
    /// replaces is kept as the backup.
    bool replace_with(const std::string& name);

    /// Whether a save was read whole: no line was lost, and every value in `data` is a number.
    static bool is_whole(const IniText& save);

private:
    IniText load() const;
    /// Throws FileError where storing the result would lose something.
    IniText load_for_change();
    /// Empty when there is no save; sets aside what is no file of ours.
    std::optional<std::string> read_stored();
    /// Throws FileError when the copy cannot be made.
    void keep_if_damaged(const std::string& stored);
    void migrate();

    Files& files_;
    Log& log_;
};

}  // namespace driftpop
