/*
 * Runs sessions without a player: one replays keys and sums up the outcome, others contend with a
 * game for the same data folder. Whoever holds the folder shuts the other out, whichever came
 * first.
 */
#include "dev/session.hpp"

#include <gtest/gtest.h>

#include "core/store.hpp"
#include "engine/room_file.hpp"
#include "platform/data_folder.hpp"
#include "support/temporary_folder.hpp"

namespace driftpop {
namespace {

TEST(Session, ReplaysARecordingAndCountsWhatHappened) {
    const Assets assets;
    const auto room = std::make_shared<const RoomData>(parse_room(R"(
        size = [512, 256]
        level = true
        [[sketch]]
        at = [0, 10]
        floor = true
        rows = '''
..S..o
########~~~~~~~~
################
''')",
                                                                  "room_1", assets.catalog()));

    Session session(assets, {.room = room});
    // The waits and the walk add up to 120 + 130 + 200 = 450 frames. Walking right, he takes the
    // coin in column 5 and then meets the water from column 8, which costs one of three hearts.
    session.replay(parse_recording("120 -\n130 D\n200 -", "run.keys"));
    EXPECT_EQ(session.summary(), "frames=450 room=room_1 hearts=2 coins=1 hearts_lost=1");
}

TEST(Session, PlaysOnADataFolderOnlyWhenNoGameHoldsIt) {
    const Assets assets;
    const TemporaryFolder folder;
    const SessionSetup setup{
        .room = assets.rooms()("room_1"), .data_dir = folder.path.string(), .quiet = true};
    Log log;
    {
        // The inner block ends the game's hold on the folder; without it the second session would
        // be refused as well.
        const DataFolder game(folder.path, log);
        EXPECT_THROW(Session(assets, setup), FolderInUse);
    }
    EXPECT_FALSE(exists(folder.path / Store::my_file)) << "the refused session has written";
    const Session session(assets, setup);
    EXPECT_TRUE(exists(folder.path / Store::my_file));
    EXPECT_THROW(DataFolder(folder.path, log), FolderInUse);
}

}  // namespace
}  // namespace driftpop
