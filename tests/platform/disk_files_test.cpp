#include "platform/disk_files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <set>

#include "core/store.hpp"
#include "support/sandbox.hpp"
#include "support/temporary_folder.hpp"

namespace driftpop {
namespace {

namespace fs = std::filesystem;

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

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

TEST(DiskFiles, ASaveThatIsNoFileOfOursIsSetAsideUnread) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link to an endless device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"a huge file",
         [](const fs::path& path) {
             std::ofstream(path) << "[data]\ncoins=9\nversion=50\n";
             fs::resize_file(path, 10'000'000);
         }},
    };
    for (const auto& [what, make] : cases) {
        const TemporaryFolder folder;
        DiskFiles files(folder.path);
        KeptLog log;
        Store store(files, log);
        make(folder.path / Store::my_file);
        const fs::file_type kind = fs::symlink_status(folder.path / Store::my_file).type();

        alarm(10);  // a pipe that has been opened waits for ever
        store.prepare();
        store.write("coins", 5);
        alarm(0);
        EXPECT_EQ(store.read("coins"), 5) << what;
        EXPECT_EQ(fs::symlink_status(folder.path / "lib.so.damaged-1").type(), kind) << what;
        EXPECT_EQ(names_in(folder.path), (std::set<std::string>{"lib.so", "lib.so.damaged-1"})) << what;
        ASSERT_EQ(log.warnings.size(), 1U) << what;
        EXPECT_TRUE(log.warnings[0].ends_with(": it is set aside as lib.so.damaged-1, unread")) << what;
    }

    // A link to a save elsewhere is that save.
    const TemporaryFolder folder;
    DiskFiles files(folder.path);
    files.write("elsewhere", "[data]\ncoins=9\nversion=50\n");
    fs::create_symlink(folder.path / "elsewhere", folder.path / Store::my_file);
    Log log;
    Store store(files, log);
    store.prepare();
    EXPECT_EQ(store.read("coins"), 9);
    EXPECT_EQ(names_in(folder.path), (std::set<std::string>{"elsewhere", "lib.so"}));
}

TEST(DiskFiles, RemovesOnlyTheTemporaryFilesOfGamesThatNoLongerRun) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const auto temporary = [](const std::string& name, pid_t writer) {
        return name + "." + std::to_string(writer) + ".tmp";
    };
    const std::set<std::string> kept{"lib.so",
                                     "lib.so.damaged-1",
                                     "notes.tmp",
                                     "lib.so.x1.tmp",
                                     ".1.tmp",
                                     temporary("lib.so", getpid()),
                                     temporary("lib.so", getppid()),
                                     temporary("cache.ini", 1)};
    const std::set<std::string> stale{temporary("lib.so", ended), temporary("cloud-account.txt", ended)};

    const TemporaryFolder folder;
    for (const auto& names : {kept, stale}) {
        for (const std::string& name : names) std::ofstream(folder.path / name) << "x";
    }
    Log log;
    remove_stale_temporaries(folder.path, log);
    EXPECT_EQ(names_in(folder.path), kept);
}

}  // namespace
}  // namespace driftpop
