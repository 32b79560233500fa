/*
 * Checks what opening the data folder clears away, and that a second opening is refused. The
 * cleaning happens in the constructors, so the first test fills a folder with files, constructs
 * the object and compares the names left over. A leftover is recognised by its name, which holds
 * the file it was written for and the id of the writing process.
 */
#include "platform/data_folder.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "platform/dialogs.hpp"
#include "platform/stand_ins/folder_cloud.hpp"
#include "support/sandbox.hpp"
#include "support/temporary_folder.hpp"

namespace driftpop {
namespace {

namespace fs = std::filesystem;

void make(const fs::path& folder, const std::set<std::string>& names) {
    fs::create_directories(folder);
    for (const std::string& name : names) std::ofstream(folder / name) << "x";
}

/// A process that has ended.
pid_t ended_process() {
    const pid_t ended = fork();
    // _exit skips the exit handlers and the buffered output that the child has inherited from the
    // test program.
    if (ended == 0) _exit(0);
    // Until it is waited for, an ended child still occupies its process id and would look alive.
    waitpid(ended, nullptr, 0);
    return ended;
}

std::string temporary(const std::string& name, pid_t writer) {
    return name + "." + std::to_string(writer) + ".tmp";
}

TEST(DataFolder, RemovesOnlyTheGamesOwnTemporaryFilesOfGamesThatNoLongerRun) {
    const pid_t ended = ended_process();
    // Kept are names that are not the game's, endings that are not exactly a number, and files
    // whose writer still runs, here this process and its parent.
    const std::set<std::string> kept{"lib.so",
                                     "thesis.99999.tmp",
                                     "photo.jpg.4000000.tmp",
                                     temporary("thesis", ended),
                                     temporary("lib.so.damaged-", ended),
                                     temporary("lib.so.damaged-2x", ended),
                                     temporary("lib.so.old", ended),
                                     "notes.tmp",
                                     "lib.so.x1.tmp",
                                     ".1.tmp",
                                     temporary("lib.so", getpid()),
                                     temporary("lib.so", getppid())};
    const std::set<std::string> stale{temporary("lib.so", ended), temporary("lib.so.backup", ended),
                                      temporary("lib.so.damaged-12", ended), temporary("cache.ini", ended),
                                      temporary("cloud-account.txt", ended)};
    const TemporaryFolder folder;
    make(folder.path, kept);
    make(folder.path, stale);
    Log log;
    {
        const DataFolder data(folder.path, log);
        EXPECT_EQ(names_in(folder.path).size(), kept.size() + 1) << "and the lock";
    }
    // The lock file goes with the DataFolder at the end of the block, hence one name fewer.
    EXPECT_EQ(names_in(folder.path), kept);

    // The cloud folder holds a copy of the save, and the same leftovers.
    const fs::path cloud = folder.path / "cloud";
    const std::set<std::string> kept_in_cloud{"DataGame.ini", temporary("thesis", ended),
                                              temporary("lib.so", ended),
                                              temporary("DataGame.ini", getpid())};
    make(cloud, kept_in_cloud);
    make(cloud, {temporary("DataGame.ini", ended)});
    DiskFiles files(folder.path);
    Dialogs dialogs;
    const FolderCloud stand_in(cloud, {files, log, dialogs, [](AsyncResult) {}});
    EXPECT_EQ(names_in(cloud), kept_in_cloud);
}

TEST(DataFolder, IsOpenedByOneProgramAtATime) {
    const TemporaryFolder folder;
    KeptLog log;
    DataFolder game(folder.path, log);
    game.files().write("lib.so", "[data]\nversion=3\n");
    EXPECT_THROW(DataFolder(folder.path, log), FolderInUse);
    EXPECT_EQ(game.files().read("lib.so"), "[data]\nversion=3\n");
    // The refusal is told by the exception alone, without a warning in the log.
    EXPECT_TRUE(log.warnings.empty());
}

}  // namespace
}  // namespace driftpop
