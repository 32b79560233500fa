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

/// The write counter of a copy from elsewhere; empty where it leaves too little room to count on, since
/// the save that it became would soon pass any save that has really counted.
std::optional<double> copy_version(const IniText& copy) {
    const double version = copy.number(Store::data, Store::version).value_or(0);
    if (version > Store::largest_count - Store::room_to_count) return std::nullopt;
    return std::max(version, 0.0);
}

/// The local write counter. One that is past what a save can count comes from no copy that could be
/// taken, and nothing is newer.
double local_version(const IniText& save) {
    const double version = save.number(Store::data, Store::version).value_or(0);
    return version >= Store::largest_count ? std::numeric_limits<double>::infinity() : std::max(version, 0.0);
}

}  // namespace

bool stage_cloud_copy(Store& store, Files& files, Log& log, std::string_view text) {
    const auto refuse = [&](std::string_view reason) {
        log.warn(fmt::format("the cloud copy is not used: {}", reason));
        return false;
    };
    // Taken, it would soon be too long to be written.
    if (!Store::has_room_to_grow(text)) return refuse("it leaves the save too little room to grow");
    try {
        files.write(cloud_staging_file, std::string(text));
        const IniText copy(files.read(cloud_staging_file));
        // A line that cannot be read could have held anything, the counter among them; a value that is
        // no number costs only itself, and the copy's bytes are kept when it is taken.
        if (copy.is_damaged()) return refuse("it is damaged");
        const std::optional<double> version = copy_version(copy);
        if (!version) return refuse("its write counter leaves too little room to count on");
        // Not through the store's reads, to which a save that cannot be read just now looks empty, and so
        // older.
        return *version > local_version(store.stored());
    } catch (const FileError& error) {
        return refuse(error.what());
    }
}

bool adopt_staged_copy(Store& store) {
    return store.replace_with(cloud_staging_file);
}

}  // namespace driftpop
