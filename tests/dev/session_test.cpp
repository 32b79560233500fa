#include "dev/session.hpp"

#include <gtest/gtest.h>

#include "engine/room_file.hpp"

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
    session.replay(parse_recording("120 -\n130 D\n200 -", "run.keys"));
    EXPECT_EQ(session.summary(), "frames=450 room=room_1 hearts=2 coins=1 hearts_lost=1");
}

}  // namespace
}  // namespace driftpop
