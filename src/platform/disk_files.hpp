#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/files.hpp"

namespace driftpop {

class Log;

/// Throws FileError.
std::string read_whole_file(const std::filesystem::path& path);
/// Throws NotOurFile, having read nothing, for what is no regular file of at most so many bytes.
std::string read_small_file(const std::filesystem::path& path, std::size_t longest);

/// Writes a temporary file, flushes it to the disk and renames it, so that neither a crash nor a
/// power cut leaves half a file. The new file keeps the permissions of the old. Throws FileError.
void replace_file(const std::filesystem::path& path, const std::string& text);

/// Tells whether a file of this name is one of the game's.
using NameTest = std::function<bool(std::string_view name)>;

/// Removes the temporary files that `replace_file` leaves in the folder when a game is killed halfway:
/// those of processes that no longer run, for the files that `is_ours`. Says in the log what it has
/// removed.
void remove_stale_temporaries(const std::filesystem::path& folder, const NameTest& is_ours, Log& log);

/// A folder on the disk, which is made at the first write.
class DiskFiles : public Files {
public:
    explicit DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool exists(const std::string& name) const override;
    std::string read(const std::string& name) const override;
    void write(const std::string& name, const std::string& text) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;

private:
    std::filesystem::path folder_;
};

}  // namespace driftpop
