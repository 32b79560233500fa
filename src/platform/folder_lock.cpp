#include "platform/folder_lock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "engine/log.hpp"

namespace driftpop {
namespace {

namespace fs = std::filesystem;

/// Each round takes the lock, or finds that the file has gone or that what lay there is set aside.
constexpr int most_rounds = 8;
/// Of the names for what is set aside.
constexpr int most_aside = 100;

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
    return fstat(descriptor, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// Whether something lies under the name that no game has made: a folder, a link or a pipe.
bool is_no_file(const fs::path& path) {
    struct stat named {};
    return lstat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode);
}

/// Moves what lies under the lock's name out of the way and keeps it under a name of its own, if it is
/// `still_there` once the folder is held. A second game that does the same at the same time waits, so
/// that neither moves what the other has made in its place.
bool set_aside(const fs::path& folder, const fs::path& path, const std::function<bool()>& still_there,
               Log& log) {
    const int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held < 0) return false;
    bool done = flock(held, LOCK_EX) == 0;
    if (done && still_there()) {
        done = false;
        for (int number = 1; number <= most_aside && !done; ++number) {
            const std::string aside = fmt::format("{}.aside-{}", path.string(), number);
            done = renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0;
            if (done)
                log.warn(fmt::format("{} is no lock file of the game's; it is set aside as {}", path.string(),
                                     aside));
            if (!done && errno != EEXIST) break;
        }
    }
    const int error = errno;
    close(held);
    errno = error;
    return done;
}

}  // namespace

FolderInUse::FolderInUse(const fs::path& folder, pid_t owner)
    : std::runtime_error(fmt::format("Driftpop is already running with the data folder {} (process {})",
                                     folder.string(), owner)),
      owner(owner) {}

FolderLock::FolderLock(const fs::path& folder, Log& log) : path_(folder / lock_file) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (!take(folder, log)) {
        log.warn(fmt::format("{}: {}; nothing keeps a second game out of the folder", path_.string(),
                             std::strerror(errno)));
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = -1;
        return;
    }
    // A game that was killed has left its own number here.
    const std::string owner = std::to_string(getpid()) + "\n";
    if (ftruncate(descriptor_, 0) != 0 || pwrite(descriptor_, owner.data(), owner.size(), 0) < 0) {
        log.warn(fmt::format("{}: {}", path_.string(), std::strerror(errno)));
    }
}

bool FolderLock::take(const fs::path& folder, Log& log) {
    const auto is_odd = [&] { return is_no_file(path_); };
    const auto is_opened = [&] { return is_under_name(descriptor_, path_); };
    for (int round = 0; round < most_rounds; ++round) {
        if (is_odd()) {
            if (!set_aside(folder, path_, is_odd, log)) return false;
            continue;
        }
        // Not truncated on opening: what it is has yet to be seen.
        descriptor_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (descriptor_ < 0 && (errno == ELOOP || errno == EISDIR)) continue;  // made so just now
        if (descriptor_ < 0) return false;
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) return false;
            const pid_t owner = owner_named_in(descriptor_);
            close(descriptor_);
            throw FolderInUse(folder, owner);
        }
        // Held, so no running game has it. A file that has another name too is no lock of ours, and
        // writing into it would change that other file.
        struct stat opened {};
        const bool sound =
            fstat(descriptor_, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink == 1;
        if (sound && is_opened()) return true;
        if (!sound && !set_aside(folder, path_, is_opened, log)) return false;
        close(descriptor_);
        descriptor_ = -1;
    }
    errno = EBUSY;
    return false;
}

FolderLock::~FolderLock() {
    if (!is_held()) return;
    // Removed while still held, so that no other game can take the file that is going.
    unlink(path_.c_str());
    close(descriptor_);
}

}  // namespace driftpop
