#include "platform/folder_lock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "engine/log.hpp"

namespace driftpop {
namespace {

namespace fs = std::filesystem;

/// The process named in an open lock file, or 0.
pid_t owner_named_in(int descriptor) {
    char text[32] = {};
    const ssize_t length = pread(descriptor, text, sizeof text - 1, 0);
    pid_t owner = 0;
    if (length > 0) std::from_chars(text, text + length, owner);
    return owner;
}

/// Whether the open file is still the one under the name: one that a game has just removed while
/// letting go must not be taken.
bool is_under_name(int descriptor, const fs::path& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

FolderInUse::FolderInUse(const fs::path& folder, pid_t owner)
    : std::runtime_error(fmt::format("Driftpop is already running with the data folder {} (process {})",
                                     folder.string(), owner)),
      owner(owner) {}

FolderLock::FolderLock(const fs::path& folder, Log& log) : path_(folder / lock_file) {
    const auto give_up = [&](const std::string& what) {
        log.warn(
            fmt::format("{}: {}; nothing keeps a second game out of the folder", what, std::strerror(errno)));
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = -1;
    };
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    for (;;) {
        descriptor_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (descriptor_ < 0) {
            give_up(path_.string());
            return;
        }
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) {
                give_up(path_.string());
                return;
            }
            const pid_t owner = owner_named_in(descriptor_);
            close(descriptor_);
            throw FolderInUse(folder, owner);
        }
        if (is_under_name(descriptor_, path_)) break;
        close(descriptor_);
    }
    // A game that was killed has left its own number here.
    const std::string owner = std::to_string(getpid()) + "\n";
    if (ftruncate(descriptor_, 0) != 0 || pwrite(descriptor_, owner.data(), owner.size(), 0) < 0) {
        log.warn(fmt::format("{}: {}", path_.string(), std::strerror(errno)));
    }
}

FolderLock::~FolderLock() {
    if (!is_held()) return;
    // Removed while still held, so that no other game can take the file that is going.
    unlink(path_.c_str());
    close(descriptor_);
}

}  // namespace driftpop
