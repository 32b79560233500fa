#include "platform/disk_files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/temporary_folder.hpp"

namespace driftpop {
namespace {

std::string error_of(auto action) {
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    }
    return "no error";
}

TEST(DiskFiles, WritesRenamesAndRemovesInAFolderThatItMakes) {
    const TemporaryFolder folder;
    DiskFiles files(folder.path / "new" / "save");
    EXPECT_FALSE(files.exists("a"));
    const std::string long_text(10000, 'x');
    files.write("a", long_text);
    files.write("b", "old");
    files.rename("a", "b");
    EXPECT_EQ(files.read("b"), long_text);
    files.remove("b");
    EXPECT_TRUE(is_empty(folder.path / "new" / "save"));
}

TEST(DiskFiles, AFullDiskLeavesTheOldTextAndNothingElse) {
    const TemporaryFolder folder;
    DiskFiles files(folder.path);
    files.write("save", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{5, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const std::string error = error_of([&] { files.write("save", "far too long"); });
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(error, (folder.path / "save").string() + ": File too large");
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

TEST(DiskFiles, GivesTheReasonOfAFailure) {
    const TemporaryFolder folder;
    DiskFiles files(folder.path);
    files.write("file", "");
    create_directory(folder.path / "folder");
    EXPECT_TRUE(error_of([&] { files.read("absent"); }).ends_with("absent: No such file or directory"));
    EXPECT_TRUE(error_of([&] { files.read("folder"); }).ends_with("folder: Is a directory"));
    EXPECT_TRUE(error_of([&] { files.rename("absent", "file"); }).ends_with("No such file or directory"));
    EXPECT_TRUE(
        error_of([&] { DiskFiles(folder.path / "file").write("a", ""); }).ends_with("Not a directory"));
}

}  // namespace
}  // namespace driftpop
