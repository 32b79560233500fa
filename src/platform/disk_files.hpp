#pragma once

#include <filesystem>
#include <string>

#include "engine/files.hpp"

namespace driftpop {

/// Throws FileError.
std::string read_whole_file(const std::filesystem::path& path);

/// Writes a temporary file, flushes it to the disk and renames it, so that neither a crash nor a
/// power cut leaves half a file. Throws FileError.
void replace_file(const std::filesystem::path& path, const std::string& text);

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
