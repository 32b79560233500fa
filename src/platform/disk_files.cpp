#include "platform/disk_files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/log.hpp"

namespace driftpop {
namespace {

namespace fs = std::filesystem;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

std::error_code last_error() {
    return {errno, std::generic_category()};
}

void throw_if(std::error_code error, const fs::path& path) {
    if (error) throw FileError(path.string() + ": " + error.message());
}

/// Closes a file descriptor.
struct Descriptor {
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

/// The permissions of the file that a write replaces, which the new text keeps.
std::optional<mode_t> permissions_of(const fs::path& path) {
    struct stat named {};
    if (stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return std::nullopt;
    return named.st_mode & 07777;
}

/// Makes the file, which must be new: opened through a link planted at its name, the write would land
/// in the link's target. What lies there can only be a leftover of a game that had this process number,
/// or such a link, and goes first; a link's target stays as it is.
std::error_code write_new(const fs::path& path, const std::string& text, std::optional<mode_t> mode) {
    constexpr int attempts = 3;
    Descriptor file{-1};
    for (int attempt = 0; file.number < 0; ++attempt) {
        if (attempt == attempts) return std::make_error_code(std::errc::file_exists);
        // Only its owner may read it until it has the permissions of the file that it replaces.
        file.number =
            open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode ? 0600 : 0666);
        if (file.number < 0 && (errno != EEXIST || (unlink(path.c_str()) != 0 && errno != ENOENT)))
            return last_error();
    }
    if (mode && fchmod(file.number, *mode) != 0) return last_error();
    for (std::string_view left = text; !left.empty();) {
        const ssize_t count = ::write(file.number, left.data(), left.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return last_error();
        left.remove_prefix(static_cast<std::size_t>(count));
    }
    if (fsync(file.number) != 0) return last_error();
    return close(std::exchange(file.number, -1)) == 0 ? std::error_code{} : last_error();
}

[[noreturn]] void refuse(const fs::path& path, const std::string& reason) {
    throw NotOurFile(path.string() + ": " + reason);
}

constexpr std::string_view temporary_ending = ".tmp";

/// What a temporary file of `replace_file` is named after.
struct Temporary {
    std::string_view name;  ///< of the file that it was to replace
    pid_t writer;           ///< the process that wrote it
};

/// Empty for a name of another kind.
std::optional<Temporary> temporary_named(std::string_view name) {
    if (!name.ends_with(temporary_ending)) return std::nullopt;
    name.remove_suffix(temporary_ending.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    pid_t process = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + dot + 1, end, process);
    if (error != std::errc{} || stop != end || process <= 0) return std::nullopt;
    return Temporary{name.substr(0, dot), process};
}

bool is_running(pid_t process) {
    return kill(process, 0) == 0 || errno == EPERM;
}

}  // namespace

std::string read_small_file(const fs::path& path, std::size_t longest) {
    const auto refuse_type = [&](bool is_folder) {
        refuse(path,
               is_folder ? std::make_error_code(std::errc::is_a_directory).message() : "not a regular file");
    };
    // Opening a pipe waits for a writer, so its kind is looked at first; and then once more at what
    // was opened, in case the name was given to something else in between.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!error && status.type() != fs::file_type::regular)
        refuse_type(status.type() == fs::file_type::directory);

    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    struct stat opened {};
    if (file.number < 0 || fstat(file.number, &opened) != 0) throw_if(last_error(), path);
    if (!S_ISREG(opened.st_mode)) refuse_type(S_ISDIR(opened.st_mode));
    const std::string too_long = std::make_error_code(std::errc::file_too_large).message();
    if (static_cast<std::uintmax_t>(opened.st_size) > longest) refuse(path, too_long);

    // It may still grow while it is read.
    std::string text(longest + 1, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t count = ::read(file.number, text.data() + length, text.size() - length);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw_if(last_error(), path);
        if (count == 0) break;
        length += static_cast<std::size_t>(count);
    }
    if (length > longest) refuse(path, too_long);
    text.resize(length);
    return text;
}

std::string read_whole_file(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) throw_if(last_error(), path);
    std::string text;
    std::array<char, 4096> block;
    while (!std::feof(file.get())) {
        const std::size_t count = std::fread(block.data(), 1, block.size(), file.get());
        if (std::ferror(file.get())) throw_if(last_error(), path);
        text.append(block.data(), count);
    }
    return text;
}

void replace_file(const fs::path& path, const std::string& text) {
    // The process id keeps two running games from writing into the same temporary file, and tells
    // whose it is when a game that was killed has left it.
    const fs::path temporary = path.string() + "." + std::to_string(getpid()) + std::string(temporary_ending);
    std::error_code error = write_new(temporary, text, permissions_of(path));
    if (!error) fs::rename(temporary, path, error);
    if (error) std::remove(temporary.c_str());
    throw_if(error, path);
}

void remove_stale_temporaries(const fs::path& folder, const NameTest& is_ours, Log& log) {
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        const auto temporary = temporary_named(name);
        if (!temporary || !is_ours(temporary->name) || is_running(temporary->writer)) continue;
        std::error_code ignored;
        if (fs::remove(entry->path(), ignored)) ++removed;
    }
    if (removed > 0)
        log.debug(fmt::format("removed {} temporary files of games that had been killed", removed));
}

bool DiskFiles::exists(const std::string& name) const {
    // A file that cannot even be looked at may well be there, and must not be taken for absent.
    std::error_code ignored;
    return fs::status(folder_ / name, ignored).type() != fs::file_type::not_found;
}

std::string DiskFiles::read(const std::string& name) const {
    return read_small_file(folder_ / name, longest_file);
}

void DiskFiles::write(const std::string& name, const std::string& text) {
    std::error_code error;
    fs::create_directories(folder_, error);
    throw_if(error, folder_);
    replace_file(folder_ / name, text);
}

void DiskFiles::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(folder_ / from, folder_ / to, error);
    throw_if(error, folder_ / from);
}

void DiskFiles::remove(const std::string& name) {
    std::error_code error;
    fs::remove(folder_ / name, error);
    throw_if(error, folder_ / name);
}

}  // namespace driftpop
