/*
 * Sets up the game's data folder and decides by name alone which files in it are the game's own,
 * so that the clean-up of stale temporaries can tell them from others.
 */
#include "platform/data_folder.hpp"

#include <algorithm>
#include <array>

#include "core/store.hpp"
#include "platform/stand_ins/folder_cloud.hpp"
#include "services/cloud_copy.hpp"

namespace driftpop {

DataFolder::DataFolder(const std::filesystem::path& folder, Log& log) : lock_(folder, log), files_(folder) {
    // Runs after the lock's constructor has returned.
    remove_stale_temporaries(folder, is_ours, log);
}

bool DataFolder::is_ours(std::string_view name) {
    static constexpr std::array<std::string_view, 4> names{Store::my_file, Store::backup_file,
                                                           cloud_staging_file, FolderCloud::account_file};
    const std::string_view copies = Store::damaged_copy;
    // The size test demands at least one digit, since all_of accepts an empty rest.
    if (name.starts_with(copies) && name.size() > copies.size()) {
        name.remove_prefix(copies.size());
        return std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
    }
    return std::ranges::find(names, name) != names.end();
}

}  // namespace driftpop
