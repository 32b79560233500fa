#include "platform/folder_lock.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "support/sandbox.hpp"
#include "support/temporary_folder.hpp"

namespace driftpop {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// The process that holds the folder when the second game comes.
pid_t owner_when_refused(const fs::path& folder) {
    KeptLog log;
    try {
        const FolderLock second(folder, log);
    } catch (const FolderInUse& refusal) {
        EXPECT_EQ(refusal.what(), "Driftpop is already running with the data folder " + folder.string() +
                                      " (process " + std::to_string(refusal.owner) + ")");
        EXPECT_TRUE(log.warnings.empty());
        return refusal.owner;
    }
    return 0;
}

}  // namespace

TEST(FolderLock, KeepsASecondGameOutAndChangesNothingForIt) {
    const TemporaryFolder place;
    const fs::path folder = place.path / "data";
    KeptLog log;
    {
        const FolderLock first(folder, log);
        EXPECT_TRUE(first.is_held());
        const std::string lock = contents(folder / FolderLock::lock_file);
        EXPECT_EQ(lock, std::to_string(getpid()) + "\n");
        EXPECT_EQ(owner_when_refused(folder), getpid());
        EXPECT_EQ(contents(folder / FolderLock::lock_file), lock);
    }
    EXPECT_TRUE(fs::is_empty(folder)) << "let go of, and removed";
    EXPECT_TRUE(FolderLock(folder, log).is_held());
    EXPECT_TRUE(log.warnings.empty());
}

TEST(FolderLock, IsTakenOverFromAGameThatWasKilled) {
    const TemporaryFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        alarm(10);  // in case the test itself is killed
        Log log;
        const FolderLock lock(folder.path, log);
        close(ready[1]);
        pause();
    }
    close(ready[1]);
    char nothing = 0;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    EXPECT_EQ(owner_when_refused(folder.path), game);

    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_EQ(contents(folder.path / FolderLock::lock_file), std::to_string(game) + "\n");
    KeptLog log;
    const FolderLock lock(folder.path, log);
    EXPECT_TRUE(lock.is_held());
    EXPECT_EQ(contents(folder.path / FolderLock::lock_file), std::to_string(getpid()) + "\n");
    EXPECT_EQ(owner_when_refused(folder.path), getpid());
}

}  // namespace driftpop
