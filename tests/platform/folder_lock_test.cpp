/*
 * Checks that a data folder belongs to one running game: a second lock is refused with the owner's
 * process id, a lock left by a killed game is taken over, and an entry that is no lock file is
 * moved out of the way. The lock lasts as long as the FolderLock object, and its file holds the
 * owner's id and a line break. A separate process is used only where the owner must die without
 * cleaning up.
 */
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
    // A missing file gives an empty string, just like an empty one.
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
    // The folder was free, and second has already let go of it again; 0 is no game's process id.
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
        // The refusal works within one process too, and the refused attempt leaves the file as it
        // was.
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
        // Closing the child's write end tells the parent that the lock has been taken.
        close(ready[1]);
        pause();
    }
    // The parent's own copy must be closed first, or the read would wait for ever: it returns 0
    // once no write end is open.
    close(ready[1]);
    char nothing = 0;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    EXPECT_EQ(owner_when_refused(folder.path), game);

    // SIGKILL lets no destructor run, so the lock file stays behind with the dead game's id. The
    // file alone must not keep the next game out.
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_EQ(contents(folder.path / FolderLock::lock_file), std::to_string(game) + "\n");
    KeptLog log;
    const FolderLock lock(folder.path, log);
    EXPECT_TRUE(lock.is_held());
    EXPECT_EQ(contents(folder.path / FolderLock::lock_file), std::to_string(getpid()) + "\n");
    EXPECT_EQ(owner_when_refused(folder.path), getpid());
}

TEST(FolderLock, SetsAsideAnEntryThatIsNoLockFileAndLocks) {
    const struct {
        const char* what;
        void (*plant)(const fs::path& thesis, const fs::path& lock);
    } cases[] = {
        {"a symbolic link",
         [](const fs::path& thesis, const fs::path& lock) { create_symlink(thesis, lock); }},
        {"a link to nothing",
         [](const fs::path&, const fs::path& lock) { create_symlink("/nowhere", lock); }},
        {"a hard link", [](const fs::path& thesis, const fs::path& lock) { create_hard_link(thesis, lock); }},
        {"a folder",
         [](const fs::path&, const fs::path& lock) {
             create_directory(lock);
             std::ofstream(lock / "inside") << "kept";
         }},
    };
    for (const auto& [what, plant] : cases) {
        const TemporaryFolder folder;
        const fs::path thesis = folder.path / "thesis.txt";
        std::ofstream(thesis) << "three years of work";
        const fs::path lock_path = folder.path / FolderLock::lock_file;
        plant(thesis, lock_path);
        const fs::file_type kind = fs::symlink_status(lock_path).type();
        const fs::path aside = lock_path.string() + ".aside-1";
        KeptLog log;
        {
            const FolderLock lock(folder.path, log);
            EXPECT_TRUE(lock.is_held()) << what;
            // Writing the process id through a planted link would have overwritten the thesis.
            EXPECT_EQ(contents(thesis), "three years of work") << what;
            EXPECT_EQ(fs::symlink_status(aside).type(), kind) << what;
            EXPECT_EQ(contents(lock_path), std::to_string(getpid()) + "\n") << what;
            EXPECT_EQ(owner_when_refused(folder.path), getpid()) << what;
        }
        ASSERT_EQ(log.warnings.size(), 1U) << what;
        EXPECT_EQ(log.warnings[0],
                  lock_path.string() + " is no lock file of the game's; it is set aside as " + aside.string())
            << what;
        // Once released, the lock's name is free: the entry set aside is not put back.
        // symlink_status would notice even a link to nothing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(lock_path))) << what;
        EXPECT_EQ(contents(thesis), "three years of work") << what;
    }
}

}  // namespace driftpop
