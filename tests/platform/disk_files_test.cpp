/*
 * Checks reading and writing on a real disk, mostly in awkward conditions: a size limit, planted
 * links, odd file types, permissions and names that are too long. A write goes to a temporary name
 * made of the file's name and the process id and then replaces the file, so a failed write leaves
 * the old text. Several tests put a Store on top, to see whether a save is used, set aside or left
 * alone.
 */
#include "platform/disk_files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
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

// Gives the message of a FileError, or "no error" if the action returns. An exception of another
// type passes through and fails the test.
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
    // Five bytes leave room for "old" but not for the 12 bytes of the new text. Only the soft
    // limit is lowered, since an ordinary process could not raise the hard one again.
    const rlimit tiny{5, usual.rlim_max};
    // By default this signal ends the process. When it is ignored, the write fails with EFBIG,
    // which reads as "File too large".
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const std::string error = error_of([&] { files.write("save", "far too long"); });
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(error, (folder.path / "save").string() + ": File too large");
    EXPECT_EQ(files.read("save"), "old");
    // The one entry is the save: no half-written temporary file is left beside it.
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
             // The text begins as a proper save, so it is the size, padded with zero bytes to ten
             // million, that gets it refused.
             fs::resize_file(path, 10'000'000);
         }},
    };
    for (const auto& [what, make] : cases) {
        const TemporaryFolder folder;
        DiskFiles files(folder.path);
        KeptLog log;
        Store store(files, log);
        make(folder.path / Store::my_file);
        // symlink_status looks at the entry itself, so a link counts as a link. The same type at
        // the new name shows that the entry was moved and not copied.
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

TEST(DiskFiles, NeverWritesThroughWhatLiesAtTheTemporaryName) {
    const struct {
        const char* what;
        const char* name;
        void (*plant)(const fs::path& target, const fs::path& link);
    } cases[] = {
        {"a symbolic link", "lib.so",
         [](const fs::path& target, const fs::path& link) { fs::create_symlink(target, link); }},
        {"a hard link", "lib.so",
         [](const fs::path& target, const fs::path& link) { fs::create_hard_link(target, link); }},
        {"a symbolic link in the cloud folder", "DataGame.ini",
         [](const fs::path& target, const fs::path& link) { fs::create_symlink(target, link); }},
        {"a hard link in the cloud folder", "DataGame.ini",
         [](const fs::path& target, const fs::path& link) { fs::create_hard_link(target, link); }},
    };
    for (const auto& [what, name, plant] : cases) {
        const TemporaryFolder folder;
        const fs::path thesis = folder.path / "thesis.txt";
        std::ofstream(thesis) << "three years of work";
        // The name that write uses for its temporary file is known beforehand, so the test can
        // occupy it with a link to the thesis.
        const std::string temporary = std::string(name) + "." + std::to_string(getpid()) + ".tmp";
        plant(thesis, folder.path / temporary);

        DiskFiles files(folder.path);
        files.write(name, "[data]\nversion=1\n");
        EXPECT_EQ(files.read("thesis.txt"), "three years of work") << what;
        EXPECT_EQ(files.read(name), "[data]\nversion=1\n") << what;
        // Had the planted link been renamed into place, the save would now be a link; had it been
        // written through, the thesis would hold the save's text.
        EXPECT_EQ(fs::symlink_status(folder.path / name).type(), fs::file_type::regular) << what;
        // Back to one name: the planted hard link is gone and the save is a file of its own.
        EXPECT_EQ(fs::hard_link_count(thesis), 1U) << what;
        EXPECT_EQ(names_in(folder.path), (std::set<std::string>{name, "thesis.txt"})) << what;
    }
}

TEST(DiskFiles, AWriteKeepsTheFilesPermissions) {
    const TemporaryFolder folder;
    DiskFiles files(folder.path);
    // With this mask a new file gets 0666 without 022, which is 0644.
    const mode_t usual = umask(022);
    files.write("new", "");
    EXPECT_EQ(fs::status(folder.path / "new").permissions(), fs::perms(0644));
    // 0664 differs from what the mask would give, so the mode must come from the old file. 0400
    // shows that a read-only save can still be replaced.
    for (const auto mode : {fs::perms(0600), fs::perms(0664), fs::perms(0400)}) {
        files.write("save", "old");
        fs::permissions(folder.path / "save", mode);
        files.write("save", "new");
        EXPECT_EQ(fs::status(folder.path / "save").permissions(), mode) << std::oct << int(mode);
        EXPECT_EQ(files.read("save"), "new");
        fs::permissions(folder.path / "save", fs::perms(0600));
    }
    umask(usual);
}

/// A disk on which every name but the save's fails to be looked up.
struct FailingLookups : MemoryFiles {
    // Each candidate for a copy's name seems to be taken, so a search for a free one finds none.
    bool exists(const std::string& name) const override {
        return name != Store::my_file || MemoryFiles::exists(name);
    }
    std::string read(const std::string& name) const override {
        if (name != Store::my_file) throw FileError(name + ": Input/output error");
        return MemoryFiles::read(name);
    }
};

TEST(DiskFiles, ASaveWhoseCopyCannotBeNamedIsLeftAsItIs) {
    const std::string damaged = "[data]\ncoins=49\nstar=oops\nversion=7\n";
    // One byte more than a file may have, so the save is refused for its size, whatever it
    // contains.
    const std::string too_long(Files::longest_file + 1, '#');
    // A folder so deep that every name in it longer than the save's is too long for the system.
    const TemporaryFolder place;
    // With a PATH_MAX of 4096 the folder's path gets 4096 - 9 = 4087 characters. Adding /lib.so
    // gives 4094, which fits with its closing zero; adding /lib.so.d gives 4096, which does not.
    const std::size_t depth = PATH_MAX - std::string_view("/lib.so.d").size();
    fs::path deep = place.path;
    while (deep.native().size() + 101 <= depth) deep /= std::string(100, 'd');
    // The last part fills the rest, with one character going to the slash. Parts of at most 100
    // stay below the limit for a single name.
    deep /= std::string(depth - deep.native().size() - 1, 'd');
    fs::create_directories(deep);
    DiskFiles long_names(deep);
    std::ofstream(deep / Store::my_file) << damaged;
    FailingLookups failing;
    FailingLookups failing_too;

    const struct {
        const char* what;
        Files& files;
        std::string save;
    } cases[] = {
        {"names too long", long_names, damaged},
        {"lookups that fail", failing, damaged},
        {"lookups that fail, and a save that is no file of ours", failing_too, too_long},
    };
    for (const auto& [what, files, save] : cases) {
        auto* memory = dynamic_cast<MemoryFiles*>(&files);
        // Read past the size limit, which the save that is too long would not pass.
        const auto stored = [&] {
            return memory ? memory->texts.at(Store::my_file) : files.read(Store::my_file);
        };
        if (memory) memory->texts[Store::my_file] = save;
        KeptLog log;
        Store store(files, log);
        alarm(10);  // the search used to go on for ever
        store.prepare();
        // The write must not reach the save either, since no copy of the damaged text exists.
        store.write("coins", 61);
        alarm(0);
        // Compared inside EXPECT_TRUE, so a mismatch does not print a text longer than
        // longest_file.
        EXPECT_TRUE(stored() == save) << what;
        ASSERT_FALSE(log.warnings.empty()) << what;
        EXPECT_NE(log.warnings.back().find("no name is free for a copy"), std::string::npos)
            << what << ": " << log.warnings.back();
    }
}

}  // namespace
}  // namespace driftpop
