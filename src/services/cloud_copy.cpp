#include "services/cloud_copy.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "core/ini_text.hpp"
#include "core/store.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"

namespace driftpop {
namespace {

/// The write counter of a copy from elsewhere; empty where it is past what a save can count, since
/// such a copy would pass any save that has really counted.
std::optional<double> copy_version(const IniText& copy) {
    const double version = copy.number(Store::data, Store::version).value_or(0);
    if (version >= Store::largest_count) return std::nullopt;
    return std::max(version, 0.0);
}

/// The local write counter. One that is past what a save can count comes from no copy that could be
/// taken, and nothing is newer.
double local_version(const IniText& save) {
    const double version = save.number(Store::data, Store::version).value_or(0);
    return version >= Store::largest_count ? std::numeric_limits<double>::infinity() : std::max(version, 0.0);
}

}  // namespace

bool stage_cloud_copy(Files& files, Log& log, std::string_view text) {
    const auto refuse = [&](std::string_view reason) {
        log.warn(fmt::format("the cloud copy is not used: {}", reason));
        return false;
    };
    if (text.size() > Files::longest_file) return refuse("it is too long to be a save");
    try {
        files.write(cloud_staging_file, std::string(text));
        const IniText copy(files.read(cloud_staging_file));
        if (!Store::is_whole(copy)) return refuse("it is damaged");
        const std::optional<double> version = copy_version(copy);
        if (!version) return refuse("its write counter is past any that a save can reach");
        // Not through the store's reads, to which a save that cannot be read just now looks empty, and so
        // older.
        return *version > local_version(Store(files, log).stored());
    } catch (const FileError& error) {
        return refuse(error.what());
    }
}

bool adopt_staged_copy(Files& files, Log& log) {
    return Store(files, log).replace_with(cloud_staging_file);
}

}  // namespace driftpop
