/*
 * Flies rooms with the pilot and checks the result from outside: a flight's recording goes to the
 * judge or into a fresh session, so the search does not vouch for itself. Room text comes from a
 * file or an inline sketch and is parsed twice, into the room and into the route that belongs to
 * it. A test that flies or judges therefore opens a room first, and opening another replaces both.
 * The judge's own tests skip the flight and hand in keys written by hand.
 */
#include "dev/pilot/pilot.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/level_kinds.hpp"
#include "dev/pilot/judge.hpp"
#include "dev/pilot/watch.hpp"
#include "engine/room_file.hpp"
#include "hero/enemy.hpp"
#include "support/sandbox.hpp"

namespace driftpop::pilot {
namespace {

using Faults = std::vector<std::string>;

class Pilot : public testing::Test {
protected:
    void open(const std::string& name) {
        std::ostringstream text;
        text << std::ifstream(source_path("tests/rooms/" + name + ".toml")).rdbuf();
        open_text(text.str());
    }
    // Both parses read the same text, so room and route cannot drift apart. An unreadable file
    // reaches this point as empty text, since `open` does not check its stream.
    void open_text(const std::string& text) {
        room = std::make_shared<const RoomData>(parse_room(text, "trial", assets.catalog()));
        route = parse_route(text, "trial");
    }
    // TOML drops a newline that directly follows the opening quotes, so a raw string may begin on
    // the next line and its first row still lies in cell row 4. At 16 units a cell the room is 24
    // cells wide and 20 high.
    void open_sketch(std::string_view entries, std::string_view rows) {
        open_text(
            fmt::format("size = [384, 320]\nlevel = true\nroute = [{}]\n"
                        "[[sketch]]\nat = [0, 4]\nfloor = true\nrows = '''{}'''",
                        entries, rows));
    }
    // The qualifier is needed: inside the fixture a bare `fly` would find this method and not the
    // pilot's function.
    Flight fly(const FlightOptions& options = {}) { return pilot::fly(assets, *room, route, options); }
    Faults faults_of(const Recording& recording) { return judge(assets, room, recording).faults; }

    const Assets assets;
    std::shared_ptr<const RoomData> room;
    std::vector<Leg> route;
};

TEST_F(Pilot, FindsPlaythroughsThatTheUnchangedGameConfirms) {
    for (const char* name : {"obstacle_course", "dinosaur_arena"}) {
        open(name);
        const Flight flight = fly();
        EXPECT_EQ(flight.failure, std::nullopt) << name;
        EXPECT_EQ(faults_of(flight.recording), Faults{}) << name;
        // With no effort at all it can only recall.
        EXPECT_EQ(fly({.earlier = flight.legs, .effort = 0}).recording, flight.recording) << name;
    }
}

TEST_F(Pilot, JumpsAWalkerThatBarsTheWayInsteadOfWaitingBesideIt) {
    // After a long wait for the ferry, waiting is what the search favours; beside a walker it gains nothing.
    open("walker_on_a_step");
    const Flight flight = fly();
    ASSERT_EQ(flight.failure, std::nullopt);

    constexpr double beside = 40;           // units between him and the walker
    constexpr int most_frames_beside = 60;  // on his feet, on its floor
    // The recording's own seed repeats the conditions of the flight; with another one the walker
    // might be elsewhere and the count would mean nothing.
    Session session(assets, {.room = room, .seed = flight.recording.seed, .quiet = true});
    Watch hero;
    int frames_beside = 0;
    for (Playback playback(flight.recording); !playback.finished();) {
        session.frame(playback.next());
        if (session.room().frame() == 0) break;  // the level is left
        hero.update(session);
        for (const Enemy* walker : session.room().all(kind::obj_dog)) {
            const Vec2 at = walker->position();
            // Frames in the air, or with the walker 4 units or more higher or lower, do not count.
            // Two walkers beside him at once would count one frame twice.
            if (hero.ground && std::abs(at.x - hero.position.x) < beside &&
                std::abs(at.y - hero.position.y) < 4) {
                ++frames_beside;
            }
        }
    }
    EXPECT_LT(frames_beside, most_frames_beside);
}

TEST_F(Pilot, MendsALegThatEndedInATrap) {
    // Cell [7, 5] hangs over the middle of a pit in columns 6 to 8, one row above the row he walks
    // on. He can pass through it and still drop into the pit, eight cells deep, from where the
    // exit is out of reach. The second leg then depends on flying the first one differently.
    open_sketch("[7, 5]", R"(
.
.
#S...........E.#
######...#######
######...#######
######...#######
######...#######
######...#######
######...#######
######...#######
######...#######
################
)");
    EXPECT_EQ(fly({.effort = 0.5}).failure, std::nullopt);
}

TEST_F(Pilot, SaysWhereItGotStuckAndWhy) {
    // The first leg ends on the near bank, two cells from the start. The water beyond is 14 cells
    // wide, 224 units, too far for a jump.
    open_sketch("[3, 4]", R"(
#S...................E.#
#####~~~~~~~~~~~~~~#####
########################
)");
    const Flight flight = fly({.effort = 0.1});
    // The finished leg is kept, and the message counts from one: the exit is leg 2 although the
    // route lists just the cell.
    EXPECT_EQ(flight.legs.size(), 1U);
    for (const char* words : {"leg 2, exit", "no nearer than [", "stopped by: water", "too far"})
        EXPECT_NE(flight.failure.value_or("").find(words), std::string::npos) << flight.failure.value_or("");
}

TEST_F(Pilot, RefusesARouteThatItCannotRead) {
    for (const char* entries : {"'chest 3'", "'fly'", "'star 3 4'", "'keys 5 D'", "'exit', 'star'", "[1]"})
        EXPECT_THROW(parse_route(fmt::format("route = [{}]", entries), "trial"), RoomError) << entries;
}

TEST_F(Pilot, TheJudgeNamesAllThatARunMisses) {
    open("obstacle_course");
    // He stands still for 100 frames, which is 16 times six and four over, hence the first fault.
    // The lists are compared whole, so their order matters too.
    EXPECT_EQ(faults_of(parse_recording("seed 2\n100 -", "idle")),
              (Faults{"keys may change only every sixth frame", "the seed is not the usual one",
                      "trap_brick1_coin1 at [30, 13] is never bumped", "room11 at [33, 15] is never entered",
                      "the chest at [34, 16] is not opened", "the star is not saved",
                      "the level is not completed"}));
}

TEST_F(Pilot, TheJudgeAllowsNoLostHeartAndNoThirdBounce) {
    open_sketch("", "#S..^..E#\n#########\n");
    // The stretches of keys in this test are multiples of six, so that no fault about key changes
    // joins the one expected.
    const Faults hurt = faults_of(parse_recording("120 -\n300 D", "run"));
    ASSERT_EQ(hurt.size(), 1U);
    EXPECT_TRUE(hurt[0].starts_with("spoilt by trap_spine")) << hurt[0];

    open_sketch("", std::string(12, '\n') + "#S.....................#\n########################\n");
    const std::string bounce_and_shoot = "6 J\n6 -\n24 D\n";
    // One J before the jump and one in each repeat make three shots, enough to bounce a third
    // time.
    const Faults dizzy = faults_of(parse_recording(
        "120 -\n6 J\n18 -\n6 DK\n24 D\n18 -\n" + bounce_and_shoot + bounce_and_shoot + "90 -", "run"));
    // The room has no exit, yet one fault is expected: a spoilt run is not also blamed for leaving
    // the level incomplete.
    ASSERT_EQ(dizzy.size(), 1U);
    EXPECT_TRUE(dizzy[0].starts_with("spoilt by a third bounce")) << dizzy[0];
}

TEST_F(Pilot, TheJudgeTimesAShuffleOnTheSpotAsAStay) {
    open_sketch("",
                std::string(12, '\n') + "#S.....................#\n###################################\n");
    // Steps of 30 frames carry him farther than two cells to either side, and hops higher.
    std::string shuffle = "60 -\n";
    // A round takes 120 frames, 60 to the left and 60 to the right, so he keeps moving and gets
    // nowhere.
    for (int round = 0; round < 18; ++round) shuffle += "30 A\n6 AK\n24 A\n30 D\n6 DK\n24 D\n";
    std::string pacing = "60 -\n";
    // At 2060 frames this is nearly as long as the shuffle with its 2220, so length alone cannot
    // explain a different verdict.
    for (int round = 0; round < 5; ++round) pacing += "200 D\n200 A\n";
    const struct {
        const char* name;
        std::string keys;
        bool is_stay;
    } runs[] = {{"a shuffle", shuffle, true}, {"pacing the room", pacing, false}};
    constexpr long stay = 15 * frames_per_second;
    for (const auto& run : runs) {
        const Verdict verdict = judge(assets, room, parse_recording(run.keys, "run"));
        EXPECT_EQ(verdict.longest_stay >= stay, run.is_stay) << run.name << ": " << verdict.longest_stay;
    }
}

}  // namespace
}  // namespace driftpop::pilot
