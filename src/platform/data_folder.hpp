#pragma once

#include <filesystem>
#include <string_view>

#include "platform/disk_files.hpp"
#include "platform/folder_lock.hpp"

namespace driftpop {

class Log;

/// The player's data folder, opened the one way for every program that plays on it: held against a
/// second game, cleared of what killed games have left, and read and written through `files()`.
class DataFolder {
public:
    /// Throws FolderInUse, having changed nothing in it.
    DataFolder(const std::filesystem::path& folder, Log& log);

    Files& files() { return files_; }

    /// Whether the game writes a file of this name into the folder. Everything else in it belongs to
    /// someone else and is never touched.
    static bool is_ours(std::string_view name);

private:
    FolderLock lock_;
    DiskFiles files_;
};

}  // namespace driftpop
