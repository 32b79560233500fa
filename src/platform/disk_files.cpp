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
#include <string_view>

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

std::error_code write_through(const fs::path& path, const std::string& text) {
    const File file(std::fopen(path.c_str(), "wbe"));
    const bool written = file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code{} : last_error();
}

[[noreturn]] void refuse(const fs::path& path, const std::string& reason) {
    throw NotOurFile(path.string() + ": " + reason);
}

/// Closes a file descriptor.
struct Descriptor {
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

constexpr std::string_view temporary_ending = ".tmp";

/// The process that writes a temporary file of this name, or 0 for a name of another kind.
pid_t writer_of(std::string_view name) {
    if (!name.ends_with(temporary_ending)) return 0;
    name.remove_suffix(temporary_ending.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return 0;
    pid_t process = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + dot + 1, end, process);
    return error == std::errc{} && stop == end && process > 0 ? process : 0;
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
    std::error_code error = write_through(temporary, text);
    if (!error) fs::rename(temporary, path, error);
    if (error) std::remove(temporary.c_str());
    throw_if(error, path);
}

void remove_stale_temporaries(const fs::path& folder, Log& log) {
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const pid_t writer = writer_of(entry->path().filename().native());
        std::error_code ignored;
        if (writer != 0 && !is_running(writer) && fs::remove(entry->path(), ignored)) ++removed;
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
