#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace driftpop {

class Files;
class IniText;
class Log;

/// The save file. Nothing is cached: a write is on disk when it returns. No call fails; what goes
/// wrong is logged and the game goes on with the file as it was.
class Store {
public:
    static constexpr const char* my_file = "lib.so";
    static constexpr std::string_view data = "data";  ///< the section of every game value

    Store(Files& files, Log& log) : files_(files), log_(log) {}

    /// Migrates the legacy settings file, or else makes the save file if there is none.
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

private:
    IniText load() const;
    /// Throws FileError where storing the result would lose something.
    IniText load_for_change();
    void migrate();

    Files& files_;
    Log& log_;
};

}  // namespace driftpop
