#pragma once

#include <sys/types.h>

#include <filesystem>
#include <stdexcept>

namespace driftpop {

class Log;

/// Another running game holds the folder. The text says so in one line.
struct FolderInUse : std::runtime_error {
    FolderInUse(const std::filesystem::path& folder, pid_t owner);

    pid_t owner;
};

/// Keeps a data folder to one game at a time: two would each save what they had read, and undo each
/// other's chests, stars and levels. A file in the folder names the process that holds it; the system
/// lets go of it when that process ends, however it ends, so that the next game takes it over.
class FolderLock {
public:
    static constexpr const char* lock_file = "driftpop.lock";

    /// Takes the folder, which it makes if need be. Throws FolderInUse, having changed nothing in it.
    /// Something else under the lock's name, such as a folder or a link, is moved aside and kept. Where
    /// the folder cannot be locked at all, it says so in the log and the game goes on without.
    FolderLock(const std::filesystem::path& folder, Log& log);
    /// Lets go, and removes the file.
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool is_held() const { return descriptor_ >= 0; }

private:
    /// Whether it holds the file now; errno tells why not. Sets aside what lies under the name and is
    /// no lock file, rather than go on without a lock.
    bool take(const std::filesystem::path& folder, Log& log);

    std::filesystem::path path_;
    int descriptor_ = -1;
};

}  // namespace driftpop
