#include "services/cloud_copy.hpp"

#include <fmt/core.h>

#include "core/ini_text.hpp"
#include "core/store.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"

namespace driftpop {
namespace {

constexpr const char* staging_file = "cache.ini";

/// Bytes; several times the save of a finished game. The store parses the whole file for every value,
/// so a huge one would bring the game to a halt.
constexpr std::size_t largest_save = 64 * 1024;
/// From here on, adding one no longer changes a number: no save has counted so far.
constexpr double counter_limit = 0x1p53;

/// The write counter; 0 where it is absent or cannot be a count.
double version_of(const IniText& save) {
    const double version = save.number(Store::data, "version").value_or(0);
    return version > 0 && version < counter_limit ? version : 0;
}

}  // namespace

bool stage_cloud_copy(Files& files, Log& log, std::string_view text) {
    const auto refuse = [&](std::string_view reason) {
        log.warn(fmt::format("the cloud copy is not used: {}", reason));
        return false;
    };
    if (text.size() > largest_save) return refuse("it is too long to be a save");
    try {
        files.write(staging_file, std::string(text));
        const IniText copy(files.read(staging_file));
        if (copy.is_damaged()) return refuse("it is damaged");
        // Not through the store, to which a save that cannot be read just now looks empty, and so older.
        const IniText local(files.exists(Store::my_file) ? files.read(Store::my_file) : "");
        return version_of(copy) > version_of(local);
    } catch (const FileError& error) {
        return refuse(error.what());
    }
}

bool adopt_staged_copy(Files& files, Log& log) {
    try {
        files.rename(staging_file, Store::my_file);
        return true;
    } catch (const FileError& error) {
        log.warn(fmt::format("the cloud copy was not restored: {}", error.what()));
        return false;
    }
}

}  // namespace driftpop
