#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "core/ini_text.hpp"
#include "core/store.hpp"
#include "engine/log.hpp"
#include "platform/data_folder.hpp"
#include "support/temporary_folder.hpp"

namespace driftpop {
namespace {

/// Saves without pause in another process and kills that. The moment is a share of the time that its
/// first save took, so that it falls anywhere in a save however fast the machine is.
void save_until_killed(Store& store, double share) {
    const auto save = [&] { store.write("coins", store.read("version") + 1); };
    const auto start = std::chrono::steady_clock::now();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);  // in case the test itself is killed
        save();
        close(ready[1]);
        for (;;) save();
    }
    close(ready[1]);
    char nothing = 0;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * share);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

TEST(KilledSave, IsWholeEveryTime) {
    const TemporaryFolder folder;
    DiskFiles files(folder.path);
    Log log;
    Store store(files, log);
    files.write(Store::my_file, "[data]\ncoins=0\nversion=0\n[last]\nline=1\n");

    std::minstd_rand random(1);
    double writes = 0;
    for (int kills = 0; kills < 500; ++kills) {
        save_until_killed(store, std::uniform_real_distribution(0.0, 1.0)(random));
        const IniText save(files.read(Store::my_file));
        ASSERT_FALSE(save.is_damaged());
        ASSERT_EQ(save.number("last", "line"), 1);
        ASSERT_EQ(save.number("data", "coins"), save.number("data", "version"));
        ASSERT_GT(save.number("data", "version"), writes);
        writes = *save.number("data", "version");
    }
    // What the kills have left, the next start removes.
    { const DataFolder next_start(folder.path, log); }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

}  // namespace driftpop
