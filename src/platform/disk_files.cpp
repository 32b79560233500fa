#include "platform/disk_files.hpp"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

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

}  // namespace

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
    // The process id keeps two running games from writing into the same temporary file.
    const fs::path temporary = path.string() + "." + std::to_string(getpid()) + ".tmp";
    std::error_code error = write_through(temporary, text);
    if (!error) fs::rename(temporary, path, error);
    if (error) std::remove(temporary.c_str());
    throw_if(error, path);
}

bool DiskFiles::exists(const std::string& name) const {
    // A file that cannot even be looked at may well be there, and must not be taken for absent.
    std::error_code ignored;
    return fs::status(folder_ / name, ignored).type() != fs::file_type::not_found;
}

std::string DiskFiles::read(const std::string& name) const {
    return read_whole_file(folder_ / name);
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
